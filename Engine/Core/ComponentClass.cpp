/*
 * Keeps one record per component class for the whole process and grows its table of cast offsets
 * as lookups are learnt.
 */
#include "Engine/Core/ComponentClass.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Engine {

ComponentClass& ComponentClass::Of(const std::type_info& type) {
  // Records are never freed: components of any class may outlive a scene.
  static auto* classes = new std::unordered_map<std::type_index, std::unique_ptr<ComponentClass>>();
  std::unique_ptr<ComponentClass>& slot = (*classes)[std::type_index(type)];
  if (!slot) slot = std::make_unique<ComponentClass>();
  return *slot;
}

int ComponentClass::NextLookupIndex() {
  static int next = 0;
  return next++;
}

void ComponentClass::Learn(int lookup, int32_t offset) {
  const auto at = static_cast<size_t>(lookup);
  // Learning lookup 5 with 2 entries grows the table to 6; entries 2 to 4 stay kUnknown.
  if (at >= offsets_.size()) offsets_.resize(at + 1, kUnknown);
  offsets_[at] = offset;
}

}  // namespace Engine
