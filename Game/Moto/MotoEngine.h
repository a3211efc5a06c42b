#pragma once
// Drives the bike every physics step from the latest control snapshot: rear
// wheel spin for throttle, body torque for lean, front-wheel brake, the rocket
// boost, the wheel spin cap, and the rider's lean pose. Every effect is an
// impulse scaled by the step length, so it acts as a steady torque or force.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/PhysicsMaterial2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/Routine.h"
#include "Game/Events/EventControl.h"
#include "Game/Events/EventPlayerCrash.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoWheel;
class MotoCharacterSimulator;
class MotoEffect;

class MotoEngine : public PFramework::Runtime::MonoCached {
 public:
  // A rocket pickup: extra wheel torque and forward force for `duration`
  // seconds of game time (whole physics steps). A second pickup replaces the
  // power and restarts the time.
  void BoostPower(float power, float duration);
  bool IsBoosting() const { return _boost; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StaticBus_Control(const EventControl* event);
  void StaticBus_PlayerCrash(const EventPlayerCrash* event);

 private:
  Engine::Routine BoostTimer(float duration);
  void EndBoost();

  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Ref<Engine::Rigidbody2D> _rbFrontWheel, _rbRearWheel;
  Engine::AssetRef<Engine::PhysicsMaterial2D> _pmRearWheelNormal, _pmRearWheelBrake;
  Engine::Ref<MotoWheel> _frontWheel, _rearWheel;
  Engine::Ref<MotoCharacterSimulator> _characterSimulator;
  Engine::Ref<MotoEffect> _effect;
  float _engineSfxRate = 0.2f;

  bool _left = false;
  bool _right = false;
  bool _brake = false;
  float _accelerate = 0.0f;
  bool _boost = false;
  float _boostPower = 0.0f;
  double _engineSfxTime = 0.0;
  Engine::RoutineHandle _tweenBoost;
};

}  // namespace Game
