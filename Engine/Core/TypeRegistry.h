#pragma once
// Names for the types that data files may create: components (by the names
// templates use) and catalogue assets. Each layer registers its own types once
// at start-up.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

class Component;
class Object;

class TypeRegistry {
 public:
  using Factory = std::unique_ptr<Object> (*)();

  template <class T>
  static void Register(std::string name) {
    Add(std::move(name), typeid(T), []() -> std::unique_ptr<Object> { return std::unique_ptr<Object>(new T()); });
  }

  // A new instance of the named type, or null when the name is unknown.
  static std::unique_ptr<Object> Create(std::string_view name);
  template <class T>
  static std::unique_ptr<T> CreateAs(std::string_view name) {
    std::unique_ptr<Object> o = Create(name);
    if (auto* t = dynamic_cast<T*>(o.get())) {
      o.release();
      return std::unique_ptr<T>(t);
    }
    return nullptr;
  }
  static bool Has(std::string_view name);
  // The registered name of an object's dynamic type ("" when unregistered).
  static const std::string& NameOf(const Object& object);
  static const std::string& NameOf(std::type_index type);
  static std::vector<std::string> Names();

 private:
  static void Add(std::string name, std::type_index type, Factory factory);
};

}  // namespace Engine
