#pragma once
// Named drawing layers, back to front. A renderer names its layer; within a
// layer, the sorting order decides. "Default" always exists.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SortingLayers {
 public:
  // Replaces the list (back to front); "Default" is added at the front when missing.
  static void Set(std::vector<std::string> namesBackToFront);
  static const std::vector<std::string>& names();
  // The layer's place in the list; an unknown name draws as "Default".
  static int ValueOf(std::string_view name);
  static bool Exists(std::string_view name);
};

}  // namespace Engine
