#pragma once
// The game's haptic feedback: a medium pulse, gated by a switch that the game
// keeps equal to the player's vibration setting.
namespace PFramework::Runtime {

class Haptics {
 public:
  static bool Enabled() { return s_enabled; }
  static void SetEnabled(bool enabled) { s_enabled = enabled; }
  // One medium-impact pulse; nothing while the switch is off.
  static void PulseMedium();

 private:
  static inline bool s_enabled = true;
};

}  // namespace PFramework::Runtime
