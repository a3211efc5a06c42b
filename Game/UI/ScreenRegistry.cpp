/*
 * Keeps the named screens in one list that Add fills and the lookups read in order.
 */
#include "Game/UI/ScreenRegistry.h"

#include <algorithm>

namespace Game {

std::vector<ScreenRegistry::Screen>& ScreenRegistry::List() {
  // Built on the first call, so Add works however early it runs.
  static std::vector<Screen> screens;
  return screens;
}

void ScreenRegistry::Add(std::string name, int scene, std::string description, std::function<void()> open) {
  Screen screen{std::move(name), scene, std::move(description), std::move(open)};
  auto& screens = List();
  auto same = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.name == screen.name; });
  // Replacing in place keeps the screen's position in Names().
  if (same != screens.end()) *same = std::move(screen);
  else screens.push_back(std::move(screen));
}

const ScreenRegistry::Screen* ScreenRegistry::Find(std::string_view name) {
  // The pointer leads into the vector, so a later Add can invalidate it.
  for (const Screen& s : List())
    if (s.name == name) return &s;
  return nullptr;
}

std::string ScreenRegistry::Names() {
  std::string names;
  for (const Screen& s : List()) names += (names.empty() ? "" : ", ") + s.name;
  return names;
}

}  // namespace Game
