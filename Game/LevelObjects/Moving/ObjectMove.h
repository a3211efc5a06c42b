#pragma once
// A platform that glides once to `_objDestination` at `_speed` units per
// second each time it is enabled, from wherever it is; disabling stops it.
// Switched by the trigger zones.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/LevelObjects/Moving/IObjectActivable.h"

namespace Game {

class ObjectMove : public Engine::Behaviour, public IObjectActivable {
 public:
  void Active() override { set_enabled(true); }
  void Deactive() override { set_enabled(false); }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _tween.Kill(); }
  void OnDestroy() override { _tween.Kill(); }

 private:
  std::string _triggerWithWho;  // authored, not read
  float _speed = 0.0f;
  Engine::Ref<Engine::GameObject> _objDestination;
  Engine::TweenHandle _tween;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Game
