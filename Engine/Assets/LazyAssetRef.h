#pragma once
// A field naming an asset that is loaded when first asked for, not when its
// owner is read: a catalogue can list every level without the start-up
// parsing them all. Reading the field checks only that the name is indexed,
// so a misspelt name still fails where it is written; a file that is broken
// fails when it is asked for, with the loader's message.
#include <string>

#include "Engine/Assets/AssetDatabase.h"

namespace Engine {

template <class T>
class LazyAssetRef {
 public:
  LazyAssetRef() = default;
  LazyAssetRef(T* asset) : name_(asset ? asset->assetName() : std::string()), asset_(asset) {}  // NOLINT
  static LazyAssetRef Named(std::string name) {
    LazyAssetRef r;
    r.name_ = std::move(name);
    return r;
  }

  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }

  // The asset, loaded on the first call; null with `error` when it names
  // nothing or its file cannot be loaded (asked again, the file is read again).
  T* Load(std::string& error) const {
    if (asset_ || name_.empty()) return asset_;
    Asset* a = AssetDatabase::Find(name_, error);
    if (!a) return nullptr;
    asset_ = dynamic_cast<T*>(a);
    if (!asset_) error = "asset '" + name_ + "' is of the wrong kind";
    return asset_;
  }

 private:
  std::string name_;
  mutable T* asset_ = nullptr;
};

template <class T>
struct FieldCodec<LazyAssetRef<T>> {
  static void Read(const Json& j, LazyAssetRef<T>& v, FieldVisitor& f) {
    if (j.is_null()) {
      v = {};
      return;
    }
    detail::Expect(j.is_string(), j, "an asset name");
    if (!f.context().assets) throw LoadError("asset references cannot be read here");
    const std::string name = j.get<std::string>();
    if (!AssetDatabase::Exists(name)) throw LoadError("no asset is named '" + name + "'");
    v = LazyAssetRef<T>::Named(name);
  }
  static void Write(Json& j, const LazyAssetRef<T>& v, FieldVisitor&) {
    if (v.empty())
      j = nullptr;
    else
      j = v.name();
  }
};

}  // namespace Engine
