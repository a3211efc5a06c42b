#pragma once
// A catalogue asset: a named record of designer values, read from
// "<Name>.asset.json" as {"type": "GameFactory", "<field>": value, ...}.
#include <filesystem>

#include "Engine/Core/FieldVisitor.h"

namespace Engine {

class ScriptableObject : public Asset {
 public:
  virtual void Fields(FieldVisitor&) {}

  // The loader registered for "*.asset.json".
  static std::unique_ptr<Asset> Load(const std::filesystem::path& file, const std::string& name);
};

}  // namespace Engine
