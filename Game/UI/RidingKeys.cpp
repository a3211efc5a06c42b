#include "Game/UI/RidingKeys.h"

#include "Engine/Input/Input.h"

namespace Game {

// Arrows and WASD; up raises the nose (lean back), down tips it forward.
void RidingKeys::Define() {
  Engine::KeyBindings& keys = Engine::Input::bindings();
  keys.Define("Throttle", {"Right", "D", "Gamepad A", "Gamepad DPad Right"});
  keys.Define("Brake", {"Left", "A", "Gamepad X", "Gamepad DPad Left"});
  keys.Define("LeanLeft", {"Up", "W", "Gamepad LeftShoulder", "Gamepad DPad Up"});
  keys.Define("LeanRight", {"Down", "S", "Gamepad RightShoulder", "Gamepad DPad Down"});
}

}  // namespace Game
