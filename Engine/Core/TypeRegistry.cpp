/*
 * Keeps two maps, from name to factory and from type to name; Add fills both, Create and Has
 * search by name, and NameOf goes back from a type.
 */
#include "Engine/Core/TypeRegistry.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "Engine/Core/Object.h"

namespace Engine {
namespace {

struct Registry {
  // The transparent std::less<> lets a string_view be looked up without building a string; the
  // map's order makes Names come out sorted.
  std::map<std::string, TypeRegistry::Factory, std::less<>> byName;
  std::unordered_map<std::type_index, std::string> nameOf;
};

Registry& Types() {
  static Registry r;
  return r;
}

const std::string kUnregistered;

}  // namespace

void TypeRegistry::Add(std::string name, std::type_index type, Factory factory) {
  Registry& r = Types();
  // Copied here first, because the next line moves the name away.
  r.nameOf[type] = name;
  r.byName[std::move(name)] = factory;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
  Registry& r = Types();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : it->second();
}

bool TypeRegistry::Has(std::string_view name) { return Types().byName.contains(name); }

const std::string& TypeRegistry::NameOf(std::type_index type) {
  Registry& r = Types();
  auto it = r.nameOf.find(type);
  return it == r.nameOf.end() ? kUnregistered : it->second;
}

const std::string& TypeRegistry::NameOf(const Object& object) { return NameOf(std::type_index(typeid(object))); }

std::vector<std::string> TypeRegistry::Names() {
  std::vector<std::string> out;
  for (const auto& [name, factory] : Types().byName) out.push_back(name);
  return out;
}

}  // namespace Engine
