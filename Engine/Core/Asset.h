#pragma once
// Anything loaded from assets/ and looked up by name: templates, sprites,
// sounds, catalogues. Assets live as long as the asset database.
#include <string>

#include "Engine/Core/Object.h"

namespace Engine {

class Asset : public Object {
 public:
  // The asset's file name without folder and extension ("GameFactory").
  const std::string& assetName() const { return name(); }

 protected:
  void DestroyNow() override {}  // assets are never destroyed by game code
};

// A field that names another asset; resolved when its owner is read.
template <class T>
struct AssetRef {
  T* asset = nullptr;

  AssetRef() = default;
  AssetRef(T* a) : asset(a) {}  // NOLINT
  T* get() const { return asset; }
  T* operator->() const { return asset; }
  T& operator*() const { return *asset; }
  explicit operator bool() const { return asset != nullptr; }
  bool operator==(const AssetRef&) const = default;
};

}  // namespace Engine
