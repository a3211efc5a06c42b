#pragma once
// A platform that shuttles to `_target` and back while enabled. With a
// return delay it makes one round trip, resting `_delayReturn` seconds at the
// far end; without one it shuttles for good, never resting.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"

namespace Game {

class ObjectMoveAndBack : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override { _sequence.Kill(); }
  void OnDestroy() override { _sequence.Kill(); }

 private:
  std::string triggerWithWho;  // authored, not read
  float _speed = 0.0f;
  bool startMove = false;  // authored, not read
  Engine::Ref<Engine::GameObject> _target;
  float _delayReturn = 0.0f;
  Engine::Sequence _sequence;
};

}  // namespace Game
