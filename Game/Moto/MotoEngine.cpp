/*
 * Drives the bike: control snapshots from the bus are stored, and each physics step turns them
 * into torques on the body and wheels. The same step sums up the rider's lean for
 * MotoCharacterSimulator and reports throttle and wheel speed to the feedback. A boost is a flag
 * with a timer routine that clears it. A crash disables the component and throws the body up. The
 * wheels, bodies, simulator and effect are used unchecked, so they must be assigned.
 */
#include "Game/Moto/MotoEngine.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics2D/ExplosionForce.h"
#include "Game/Moto/MotoCharacterSimulator.h"
#include "Game/Moto/MotoEffect.h"
#include "Game/Moto/MotoFeedback.h"
#include "Game/Data/GameFactory.h"
#include "Game/Moto/MotoWheel.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using Engine::ForceMode2D;
using Engine::Time;
using PFramework::Runtime::StaticBus;

void MotoEngine::Fields(Engine::FieldVisitor& v) {
  v("_body", _body);
  v("_rbFrontWheel", _rbFrontWheel);
  v("_rbRearWheel", _rbRearWheel);
  v("_pmRearWheelNormal", _pmRearWheelNormal);
  v("_pmRearWheelBrake", _pmRearWheelBrake);
  v("_frontWheel", _frontWheel);
  v("_rearWheel", _rearWheel);
  v("_characterSimulator", _characterSimulator);
  v("_effect", _effect);
  v("_engineSfxRate", _engineSfxRate);
}

void MotoEngine::Awake() {
  // Set back by one interval, so the first throttle is heard without waiting.
  _engineSfxTime = Time::timeAsDouble() - _engineSfxRate;
  StaticBus<EventControl>::Subscribe(this, &MotoEngine::StaticBus_Control);
  StaticBus<EventPlayerCrash>::Subscribe(this, &MotoEngine::StaticBus_PlayerCrash);
}

void MotoEngine::OnDestroy() {
  Engine::Routines::Stop(_tweenBoost);
  StaticBus<EventControl>::Unsubscribe(this, &MotoEngine::StaticBus_Control);
  StaticBus<EventPlayerCrash>::Unsubscribe(this, &MotoEngine::StaticBus_PlayerCrash);
}

void MotoEngine::StaticBus_Control(const EventControl* event) {
  _left = event->Left();
  _right = event->Right();
  _accelerate = event->Accelerate();
  _brake = event->Brake();
}

void MotoEngine::FixedUpdate() {
  // Torques and forces below are multiplied by the step and applied as impulses, which makes them
  // act like steady forces whatever the step length.
  const float dt = Time::deltaTime();
  const bool rearGrounded = _rearWheel->IsGrounded();
  const bool frontGrounded = _frontWheel->IsGrounded();
  float leanSum = 0.0f;
  bool leaning = false;

  Engine::PhysicsMaterial2D* material = _brake ? _pmRearWheelBrake.get() : _pmRearWheelNormal.get();
  // Assigned only on a change, not on every step.
  if (_rbRearWheel->sharedMaterial() != material) _rbRearWheel->set_sharedMaterial(material);

  if (_accelerate > 0.0f) {
    if (rearGrounded) _body->AddTorque(GameFactory::MotoAccelerationTorque() * dt, ForceMode2D::Impulse);
    // Forward spin is negative. The limit only withholds further drive; a wheel already turning
    // faster is not slowed here.
    if (_rbRearWheel->angularVelocity() > -GameFactory::MotoAccelerationMaxSpeed())
      _rbRearWheel->AddTorque(-GameFactory::MotoAccelerationPower() * dt, ForceMode2D::Impulse);
    if (Time::timeAsDouble() - _engineSfxTime > _engineSfxRate) {
      MotoFeedback::Current().PlayMotoEngine();
      _engineSfxTime = Time::timeAsDouble();
    }
    // Throttle leans the rider back. With lean-left the sum becomes -2, with lean-right it cancels
    // to 0 and the pose eases upright.
    leanSum = -1.0f;
  }

  // Dust while the wheel spins and the bike barely moves.
  _effect->SetWheelDust(rearGrounded && _accelerate > 0.0f &&
                        _rbRearWheel->velocity().magnitude() < GameFactory::MotoWheelDustSpeedMin());

  if (_brake) {
    // Braking strength follows the body's speed up to a ceiling, so at a standstill it adds no
    // torque.
    const float s = std::min(_body->velocity().magnitude(), GameFactory::MotoBrakeMaxVelocity());
    if (frontGrounded) {
      _body->AddTorque(-(s * GameFactory::MotoBrakeTorque() * dt), ForceMode2D::Impulse);
      leanSum += 1.0f;
    }
    // Opposes the wheel's current spin in either direction.
    const float against = _rbFrontWheel->angularVelocity() >= 0.0f ? -1.0f : 1.0f;
    _rbFrontWheel->AddTorque(dt * s * GameFactory::MotoBrakePower() * against, ForceMode2D::Impulse);
    // Once slow enough the front wheel is locked, and it stays locked until the brake is lifted.
    if (std::abs(_rbFrontWheel->angularVelocity()) < GameFactory::MotoBrakeHardLimit())
      _rbFrontWheel->set_freezeRotation(true);
  } else {
    _rbFrontWheel->set_freezeRotation(false);
  }

  const float lean =
      rearGrounded || frontGrounded ? GameFactory::MotoTorquePower() : GameFactory::MotoTorqueOnAirPower();
  // Left wins when both buttons are held.
  if (_left) {
    _body->AddTorque(lean * dt, ForceMode2D::Impulse);
    leaning = true;
    leanSum -= 1.0f;
  } else if (_right) {
    _body->AddTorque(-lean * dt, ForceMode2D::Impulse);
    leaning = true;
    leanSum += 1.0f;
  }

  if (_boost) {
    const float b = _boostPower * GameFactory::MotoBoostPower() * dt;
    // Both wheels are spun forward along with the push on the body, which acts along the bike's
    // own axis and so follows its tilt.
    _rbRearWheel->AddTorque(-b, ForceMode2D::Impulse);
    _rbFrontWheel->AddTorque(-b, ForceMode2D::Impulse);
    _body->AddRelativeForce({b, 0.0f}, ForceMode2D::Impulse);
  }

  const float cap = _boost ? GameFactory::MotoWheelMaxSpeedBoost() : GameFactory::MotoWheelMaxSpeed();
  // Applied after all the torque calls, to both wheels and both directions, with a separate cap
  // during a boost.
  for (Engine::Rigidbody2D* wheel : {_rbRearWheel.get(), _rbFrontWheel.get()})
    wheel->set_angularVelocity(std::clamp(wheel->angularVelocity(), -cap, cap));

  if (leanSum != 0.0f)
    _characterSimulator->AddWeight(leanSum, leaning);
  else
    _characterSimulator->BackToNormal();

  // The speed is a share of the normal cap, negative when rolling forward.
  MotoFeedback::Current().EngineRunning(_accelerate, _rbRearWheel->angularVelocity() / GameFactory::MotoWheelMaxSpeed());
}

// Also reached when a crash disables the drive, so the engine sound does not run on.
void MotoEngine::OnDisable() { MotoFeedback::Current().EngineStop(); }

void MotoEngine::BoostPower(float power, float duration) {
  _boost = true;
  _boostPower = power;
  // The old timer must go first, or it would end the new boost early. A second pickup therefore
  // replaces the power and restarts the time; nothing adds up.
  Engine::Routines::Stop(_tweenBoost);
  _tweenBoost = Engine::Routines::Start(this, BoostTimer(duration));
  _effect->SetTrailBoost(true);
  MotoFeedback::Current().PlayMotoBoost();
}

Engine::Routine MotoEngine::BoostTimer(float duration) {
  // Counted in physics steps, like everything else the drive does, so a boost
  // lasts the same number of steps at any frame rate.
  for (float left = duration; left > 0.0f; left -= Time::fixedDeltaTime()) co_await Engine::Wait::FixedStep();
  EndBoost();
}

void MotoEngine::EndBoost() {
  _effect->SetTrailBoost(false);
  _boost = false;
}

void MotoEngine::StaticBus_PlayerCrash(const EventPlayerCrash*) {
  // Ends the drive steps, so no later control snapshot can move the wreck.
  set_enabled(false);
  // Old motion is cleared first, so the throw does not depend on how fast the bike was going.
  _body->set_velocity({0.0f, 0.0f});
  _body->set_angularVelocity(0.0f);
  // Without drag the spin set below does not fade by itself.
  _body->set_angularDrag(0.0f);
  // Centred on the body itself: a straight upward impulse at full strength.
  Engine::AddExplosionForce(*_body, GameFactory::MotoExplosionForce(), _body->position(), 1.0f, 1.0f,
                            ForceMode2D::Impulse);
  // Set directly, not added as a torque, so the tumble starts at the same rate whatever the body's
  // inertia.
  _body->set_angularVelocity(GameFactory::MotoExplosionTorque());
}

}  // namespace Game
