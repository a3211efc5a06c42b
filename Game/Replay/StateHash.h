#pragma once
// A fingerprint of the ride's physical state: the pose and motion of every
// dynamic rigid body of the level and the bike, bit for bit, with the step
// count.
// The same build, level and inputs give the same value; any change to how
// the bike or the level moves changes it.
#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Game {

class StateHash {
 public:
  void Add(uint64_t value);
  void Add(float value);
  // Every dynamic rigid body under `root`, in hierarchy order, active or not.
  void AddBodies(const Engine::GameObject* root);
  uint64_t value() const { return value_; }

 private:
  uint64_t value_ = 0xcbf29ce484222325ull;  // FNV-1a offset basis
};

}  // namespace Game
