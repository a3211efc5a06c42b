#pragma once
// What the bike's drive holds during one physics step: the four hold buttons.
// The throttle counts as held whenever its ramp is above zero, which is all
// the drive and the run start test.
#include <cstdint>

namespace Game {

struct ControlSnapshot {
  bool accelerate = false;
  bool brake = false;
  bool left = false;
  bool right = false;

  // One bit per button: throttle 1, brake 2, left 4, right 8.
  uint8_t Bits() const {
    return static_cast<uint8_t>((accelerate ? 1 : 0) | (brake ? 2 : 0) | (left ? 4 : 0) | (right ? 8 : 0));
  }
  static ControlSnapshot FromBits(uint8_t bits) { return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0}; }
  bool operator==(const ControlSnapshot&) const = default;
};

}  // namespace Game
