#pragma once
// Screens a deep link opens by name (`flipride --screen NAME`), so that any
// screen can be shown, checked and pictured without playing up to it. Each
// screen names the scene it lives in and what to open once that scene has
// started. Screens join in RegisterGameScreens() (GameScreens.cpp), one line each:
//
//   ScreenRegistry::Add("settings", GameHelper::kMenuScene, "the settings popup", [] { UISettings::Open(); });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

class ScreenRegistry {
 public:
  struct Screen {
    std::string name;
    int scene = 0;                // build index
    std::string description;      // for --help and error messages
    std::function<void()> open;   // after the scene's first frame; empty: the scene as it starts
  };

  ScreenRegistry() = delete;

  // A second screen of the same name replaces the first.
  static void Add(std::string name, int scene, std::string description, std::function<void()> open = {});
  static const Screen* Find(std::string_view name);
  static const std::vector<Screen>& All() { return List(); }
  // "menu, levels, settings": the names, in the order they were added.
  static std::string Names();

 private:
  static std::vector<Screen>& List();
};

// Adds every screen of the game (safe to call again).
void RegisterGameScreens();

}  // namespace Game
