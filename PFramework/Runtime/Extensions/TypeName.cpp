/*
 * Turns a compiler's type name into a dotted one by demangling it and replacing each "::".
 */
#include "PFramework/Runtime/Extensions/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace PFramework::Runtime {

std::string FullTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  // If demangling fails, the raw name is used.
  const std::string_view raw = status == 0 && demangled ? demangled.get() : type.name();
  std::string name;
  name.reserve(raw.size());
  for (size_t at = 0; at < raw.size(); ++at) {
    if (raw.compare(at, 2, "::") == 0) {
      name += '.';
      // Skips the second colon.
      ++at;
    } else {
      name += raw[at];
    }
  }
  return name;
}

}  // namespace PFramework::Runtime
