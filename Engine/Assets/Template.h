#pragma once
// An object template: a JSON tree of objects with their components and field
// values. Loading builds one throw-away copy, so every type, field and path is
// checked before the game ever instantiates it.
#include <filesystem>
#include <string>

#include "Engine/Core/FieldVisitor.h"

namespace Engine {

class Template final : public Asset {
 public:
  Template(Json root, std::string file) : root_(std::move(root)), file_(std::move(file)) {}
  const Json& root() const { return root_; }
  const std::string& file() const { return file_; }

  // The loader registered for "*.template.json".
  static std::unique_ptr<Asset> Load(const std::filesystem::path& file, const std::string& name);

 private:
  Json root_;
  std::string file_;
};

}  // namespace Engine
