#pragma once
// A platform that makes one round trip to `_target` each time it is enabled
// (by a trigger zone, or by the rider's body entering its trigger when
// `triggerWithWho` is "Motor"), resting `_delayReturn` seconds at the far end.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/LevelObjects/Moving/IObjectActivable.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class ObjectMoveAndBackScript : public Engine::Behaviour, public IObjectActivable, public IMotoCollidable {
 public:
  void Active() override { set_enabled(true); }
  void Deactive() override { set_enabled(false); }
  void OnTriggerEnter(Moto* moto) override;

  void Fields(Engine::FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override { _sequence.Kill(); }
  void OnDestroy() override { _sequence.Kill(); }

 private:
  std::string triggerWithWho;
  float _speed = 0.0f;
  float delay = 0.0f;       // authored, not read
  bool startMove = false;  // authored, not read
  Engine::Ref<Engine::GameObject> _target;
  float _delayReturn = 0.0f;
  Engine::Sequence _sequence;
};

}  // namespace Game
