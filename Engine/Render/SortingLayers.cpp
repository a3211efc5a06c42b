/*
 * Keeps the ordered layer names; a layer's index is the value renderers sort by.
 */
#include "Engine/Render/SortingLayers.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<std::string>& List() {
  // The game's usual depth bands; the game may replace them.
  static std::vector<std::string> names{"Background", "Default", "Terrain", "Objects",
                                        "Bike",       "Player",  "Effects", "Foreground"};
  return names;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
  // The lookup in ValueOf falls back on this name, so it must be in the list. {"Sky", "Road"}
  // becomes Default 0, Sky 1, Road 2.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  List() = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() { return List(); }

int SortingLayers::ValueOf(std::string_view name) {
  const auto& l = List();
  auto it = std::find(l.begin(), l.end(), name);
  // With the starting list, "Player" gives 5 and an unknown name gives 1.
  if (it == l.end()) it = std::find(l.begin(), l.end(), "Default");
  return static_cast<int>(it - l.begin());
}

bool SortingLayers::Exists(std::string_view name) {
  const auto& l = List();
  return std::find(l.begin(), l.end(), name) != l.end();
}

}  // namespace Engine
