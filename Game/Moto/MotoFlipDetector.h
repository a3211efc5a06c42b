#pragma once
// Counts flips while both wheels are off the ground: each pass from an
// upright attitude to an upside-down one counts, forwards or backwards. The
// count of a jump is posted on landing.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Moto/MotoFeedback.h"
#include "Game/Moto/MotoWheel.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoFlipDetector : public PFramework::Runtime::MonoCached {
 public:
  // Thresholds on the y of the body's up vector.
  static inline float s_topValue = 0.3f;
  static inline float s_bottomValue = -0.9f;

  void CheckDetectLogic();
  void WheelFront_OnCollisionEnter(const Engine::Collision2D&) { CheckDetectLogic(); }
  void WheelRear_OnCollisionEnter(const Engine::Collision2D&) { CheckDetectLogic(); }
  void WheelFront_OnCollisionExit(const Engine::Collision2D&) { CheckDetectLogic(); }
  void WheelRear_OnCollisionExit(const Engine::Collision2D&) { CheckDetectLogic(); }

  bool OnAir() const { return _onAir; }
  int FlipCount() const { return _flipCount; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  // Sampled on the physics step, so the count, and with it the scored time,
  // is the same at any frame rate.
  void FixedUpdate() override;
  void OnDestroy() override;

  void StaticBus_PlayerCrash(const EventPlayerCrash* event);

 private:
  void Connect(bool add);
  float UpY() { return TransformCached()->up().y; }

  Engine::Ref<MotoWheel> _wheelFront, _wheelRear;
  float _onAirSfxMinTime = 0.5f;
  MotoFeedback::Sound _asOnAir = 0;
  float _lastY = 0.0f;
  bool _inTop = false;
  int _flipCount = 0;
  bool _onAir = false;
  double _onAirTime = 0.0;
};

}  // namespace Game
