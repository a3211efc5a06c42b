#include "Engine/Assets/Template.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"

namespace Engine {

std::unique_ptr<Asset> Template::Load(const std::filesystem::path& file, const std::string& name) {
  auto t = std::make_unique<Template>(ReadJsonFile(file), file.string());
  t->set_name(name);
  BuildTree(t->root(), t->file());  // the check; the copy is dropped unawakened
  return t;
}

}  // namespace Engine
