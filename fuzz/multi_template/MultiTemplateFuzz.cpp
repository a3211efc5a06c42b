// Templates that instance each other: the bytes are up to four template files,
// split at each line "----", named Fuzz0 to Fuzz3, and the first is loaded and
// built. Fanned-out or self-instancing files must end in the nesting or object
// limit with an error, never in exhausted memory or a hang.
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "fuzz/support/AssetFileFuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::AssetFileFuzz::Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> files;
  while (files.size() < 3) {
    const size_t cut = bytes.find("\n----\n");
    if (cut == std::string_view::npos) break;
    files.push_back(bytes.substr(0, cut));
    bytes.remove_prefix(cut + 6);
  }
  files.push_back(bytes);
  auto* root = dynamic_cast<Engine::Template*>(fuzz::AssetFileFuzz::Load(files, ".template.json"));
  if (!root) return 0;
  try {
    std::unique_ptr<Engine::GameObject> tree = Engine::BuildTree(root->root(), root->file());
  } catch (const Engine::LoadError&) {
  }
  return 0;
}
