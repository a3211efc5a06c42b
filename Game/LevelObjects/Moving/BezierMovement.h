#pragma once
// Carries a kinematic body along a curved track: each time it is enabled the
// track parameter runs once from `_range.x` to `_range.y` over `timeMove`
// seconds on the physics step, eased by the curve `velocity`; disabling puts
// the body back at the start of its run.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/LevelObjects/Moving/BezierSpline.h"

namespace Game {

class BezierMovement : public Engine::Behaviour {
 public:
  void UpdatePosition(float t);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _tween.Kill(); }

 private:
  Engine::Ref<BezierSpline> bezierS;
  float timeMove = 0.0f;
  // Authored, not read.
  float currentTime = 0.0f;
  int huong = 0;
  bool loop = false;
  Engine::Ref<Engine::Rigidbody2D> rb;
  Engine::AnimationCurve velocity;
  Engine::Vector2 _range{0.0f, 1.0f};
  Engine::TweenHandle _tween;
};

}  // namespace Game
