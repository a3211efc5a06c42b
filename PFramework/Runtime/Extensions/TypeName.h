#pragma once
// A type's namespace-qualified name written with dots ("PFramework.Runtime.MonoCallback"),
// as singleton objects are named and log lines are prefixed.
#include <string>
#include <typeinfo>

namespace PFramework::Runtime {

std::string FullTypeName(const std::type_info& type);

template <class T>
const std::string& FullTypeName() {
  static const std::string name = FullTypeName(typeid(T));
  return name;
}

}  // namespace PFramework::Runtime
