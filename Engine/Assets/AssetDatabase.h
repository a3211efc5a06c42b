#pragma once
// Every authored asset under one folder, indexed by name at start-up and
// loaded on first use. Each kind of file has a loader, keyed by the end of its
// name (".template.json"); assets made in code (synthesized sounds) are added
// directly. Names are unique across kinds.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/FieldVisitor.h"

namespace Engine {

class AssetDatabase {
 public:
  using Loader = std::unique_ptr<Asset> (*)(const std::filesystem::path& file, const std::string& name);

  // Indexes `root`; throws LoadError when two files claim one name.
  static void Open(const std::filesystem::path& root);
  static const std::filesystem::path& root();
  // The folder the build knows about ($FLIP_ASSETS, else the source tree's assets/).
  static std::filesystem::path DefaultRoot();

  static void RegisterLoader(std::string suffix, Loader loader);
  static void Add(std::unique_ptr<Asset> asset);

  // The named asset, loading it on first use; null with `error` when it cannot be had.
  static Asset* Find(std::string_view name, std::string& error);
  // As Find, but of type T, and a LoadError when that fails.
  template <class T>
  static T* Load(std::string_view name) {
    std::string error;
    Asset* a = Find(name, error);
    if (!a) throw LoadError(error);
    T* t = dynamic_cast<T*>(a);
    if (!t) throw LoadError("asset '" + std::string(name) + "' is of the wrong kind");
    return t;
  }
  static bool Exists(std::string_view name);
  // The file an indexed asset comes from (empty for assets made in code).
  static std::filesystem::path FileOf(std::string_view name);

  static IAssetResolver& resolver();
  // Forgets every asset (tests).
  static void Clear();
};

// Bounds on an asset file: the largest shipped one is under 70 KB and nested
// 14 deep, so these leave room to grow while a hostile file can neither fill
// memory nor run the reader deep.
inline constexpr size_t kMaxAssetBytes = 1u << 20;
inline constexpr int kMaxAssetDepth = 64;

// Reads a JSON file (a regular file within the bounds above); a LoadError
// names the file and the line on a syntax error.
Json ReadJsonFile(const std::filesystem::path& file);

}  // namespace Engine
