#include "Engine/Assets/SceneFiles.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/ScriptableObject.h"

namespace Engine {
namespace {

// Scene files are indexed like assets so that their names are checked once;
// the asset itself is only the parsed file.
class SceneAsset final : public Asset {
 public:
  SceneAsset(Json j, std::string f) : json(std::move(j)), file(std::move(f)) {}
  Json json;
  std::string file;
};

std::unique_ptr<Asset> LoadSceneAsset(const std::filesystem::path& file, const std::string&) {
  Json json = ReadJsonFile(file);
  if (!json.is_object() || !json.contains("objects") || !json["objects"].is_array())
    throw LoadError(file.string() + ": a scene needs an \"objects\" list");
  for (auto it = json.begin(); it != json.end(); ++it)
    if (it.key() != "objects") throw LoadError(file.string() + ": unknown key '" + it.key() + "'");
  return std::make_unique<SceneAsset>(std::move(json), file.string());
}

}  // namespace

void RegisterAssetLoaders() {
  AssetDatabase::RegisterLoader(".template.json", &Template::Load);
  AssetDatabase::RegisterLoader(".asset.json", &ScriptableObject::Load);
  AssetDatabase::RegisterLoader(".scene.json", &LoadSceneAsset);
}

void SceneFiles::Open() {
  std::filesystem::path file = AssetDatabase::root() / "scenes" / "build.json";
  Json list = ReadJsonFile(file);
  if (!list.is_array() || list.empty()) throw LoadError(file.string() + ": expected a list of scene names");
  names_.clear();
  for (const Json& n : list) {
    if (!n.is_string()) throw LoadError(file.string() + ": scene names must be texts");
    if (!AssetDatabase::Exists(n.get<std::string>()))
      throw LoadError(file.string() + ": no scene file for '" + n.get<std::string>() + "'");
    names_.push_back(n.get<std::string>());
  }
}

void SceneFiles::Prepare(int buildIndex) {
  auto* asset = AssetDatabase::Load<SceneAsset>(names_.at(static_cast<size_t>(buildIndex)));
  // Build every root now, so a broken scene fails before the old one is unloaded.
  std::vector<std::unique_ptr<GameObject>> roots;
  for (const Json& node : asset->json["objects"]) roots.push_back(BuildTree(node, asset->file));
  prepared_ = std::move(roots);
  preparedIndex_ = buildIndex;
}

void SceneFiles::Populate(int buildIndex, Scene& scene) {
  if (preparedIndex_ != buildIndex) Prepare(buildIndex);
  std::vector<std::unique_ptr<GameObject>> roots = std::move(prepared_);
  prepared_.clear();
  preparedIndex_ = -1;
  // Attach in file order; each root wakes as it joins the scene.
  for (auto& root : roots) GameObject::Attach(std::move(root), nullptr, &scene);
}

}  // namespace Engine
