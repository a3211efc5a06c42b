#pragma once
// The harness of the asset-file targets: the fuzzer's bytes become one or more
// files of an asset folder of their own, which the real asset database then
// loads. Whatever the bytes, a load gives the asset or an error naming the
// file, never a crash, a hang or memory without bound.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Types/GameTypes.h"

namespace fuzz {

class AssetFileFuzz {
 public:
  // Every engine and game type registered, over the real assets (for the
  // catalogues' own checks); the files are written to a folder of their own.
  static void Initialize() {
    static Engine::HeadlessHost* host = new Engine::HeadlessHost();
    Game::RegisterGameTypes();
    // libFuzzer ends with exit(): a first object makes the object table now,
    // so that it outlives the exit hook that closes the host.
    Engine::GameObject::CreateDetached();
    std::atexit([] { delete host; });
    Folder() = std::filesystem::temp_directory_path() / ("flipride-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Folder());
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
  }

  // Writes `files` as Fuzz0<suffix>, Fuzz1<suffix>, ... and loads the first.
  static Engine::Asset* Load(const std::vector<std::string_view>& files, const char* suffix) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored))
      std::filesystem::remove(entry.path(), ignored);
    for (size_t i = 0; i < files.size(); ++i)
      std::ofstream(Folder() / ("Fuzz" + std::to_string(i) + suffix), std::ios::binary)
          .write(files[i].data(), static_cast<std::streamsize>(files[i].size()));
    Engine::AssetDatabase::Clear();
    Engine::AssetDatabase::Open(Folder());
    std::string error;
    return Engine::AssetDatabase::Find("Fuzz0", error);
  }

  // One file of the bytes.
  static Engine::Asset* LoadOne(const uint8_t* data, size_t size, const char* suffix) {
    return Load({std::string_view(reinterpret_cast<const char*>(data), size)}, suffix);
  }

 private:
  static std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
  }
};

}  // namespace fuzz

// A target for one kind of asset file: FLIP_ASSET_FILE_FUZZ(".sprite.json")
#define FLIP_ASSET_FILE_FUZZ(suffix)                                                  \
  extern "C" int LLVMFuzzerInitialize(int*, char***) {                               \
    fuzz::AssetFileFuzz::Initialize();                                                \
    return 0;                                                                         \
  }                                                                                   \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {          \
    fuzz::AssetFileFuzz::LoadOne(data, size, suffix);                                 \
    return 0;                                                                         \
  }
