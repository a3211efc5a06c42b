/*
 * Loads a catalogue asset by creating the object its "type" names and letting that object read its
 * own fields from the same JSON.
 */
#include "Engine/Assets/ScriptableObject.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

std::unique_ptr<Asset> ScriptableObject::Load(const std::filesystem::path& file, const std::string& name) {
  Json json = ReadJsonFile(file);
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
    throw LoadError(file.string() + ": a catalogue asset needs a \"type\"");
  std::string type = json["type"].get<std::string>();
  std::unique_ptr<ScriptableObject> asset = TypeRegistry::CreateAs<ScriptableObject>(type);
  if (!asset) throw LoadError(file.string() + ": unknown catalogue type '" + type + "'");
  asset->set_name(name);
  try {
    // There is no object tree here, hence the null reference resolver; other assets are found
    // through the database.
    FieldContext context{nullptr, &AssetDatabase::resolver()};
    context.unresolvedAssetIsEmpty = true;  // one broken entry must not take the whole catalogue with it
    FieldVisitor v = FieldVisitor::Reading(json, context);
    asset->Fields(v);
    // "type" was used above to create the object, so Fields does not ask for it.
    v.RejectUnknown({"type"});
  } catch (const LoadError& e) {
    throw LoadError(file.string() + ": " + e.what());
  }
  return asset;
}

}  // namespace Engine
