/*
 * Turns calls from the engine into one smoothed voice: Trigger starts or revives it, and Running
 * feeds it throttle and wheel speed. Frame does the audible work, easing pitch and gain towards
 * targets built from those values. Stop and the timeouts only raise _stopping; Frame then fades
 * the gain and lets the script go, while a Trigger before that point cancels the fade.
 */
#include "Game/Moto/MotoEngineSound.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Time.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"

namespace Game {

using Engine::Time;
using PFramework::Runtime::AudioManager;
using PFramework::Runtime::AudioScript;

namespace {
// A physics step reports at least this often while the game runs; longer means the bike is gone.
constexpr float kReportTimeout = 0.25f;
// Seconds to come within about two thirds of a new pitch or level.
constexpr float kRevUp = 0.10f;
constexpr float kRevDown = 0.35f;
constexpr float kLevel = 0.06f;
constexpr float kFade = 0.05f;

// Exponential easing, so the result does not depend on how dt is split into frames: with seconds
// at 0.10, a dt of 0.10 covers about 63% of the gap.
float Approach(float value, float target, float seconds, float dt) {
  if (dt <= 0.0f) return value;
  return target + (value - target) * std::exp(-dt / seconds);
}
}  // namespace

void MotoEngineSound::Trigger(const PFramework::Runtime::AudioConfig& config) {
  _heldUntil = Time::timeAsDouble() + kHoldSeconds;
  _lastReport = Time::unscaledTimeAsDouble();
  _stopping = false;
  if (_script.get()) return;
  AudioManager* manager = AudioManager::Instance();
  AudioScript* script = manager ? manager->Play(config, true) : nullptr;
  if (!script) return;
  _script = script;
  _gain = 0.0f;
  _pitch = kIdlePitch;
  // Applies the eased pitch and volume at once rather than leaving the clip at its starting level
  // until the next frame.
  Frame();
}

void MotoEngineSound::Running(float throttle, float wheelSpeed) {
  _throttle = Engine::Mathf::Clamp01(throttle);
  _wheelSpeed = Engine::Mathf::Clamp01(std::fabs(wheelSpeed));
  _lastReport = Time::unscaledTimeAsDouble();
  if (_throttle > 0.0f) _heldUntil = Time::timeAsDouble() + kHoldSeconds;
}

void MotoEngineSound::Stop() { _stopping = true; }

bool MotoEngineSound::playing() const { return _script.get() != nullptr; }

void MotoEngineSound::Frame() {
  AudioScript* script = _script.get();
  if (!script) return;
  Engine::AudioSource* source = script->Source();
  if (!source || !source->isPlaying()) {
    Release();
    return;
  }
  const bool paused = Time::timeScale() <= 0.0f;
  if (!paused && Time::unscaledTimeAsDouble() - _lastReport > kReportTimeout) _stopping = true;
  if (!paused && Time::timeAsDouble() > _heldUntil) _stopping = true;

  const float dt = Time::unscaledDeltaTime();
  // Half wheel speed with full throttle gives 0.4 + 0.35 = 0.75, so a pitch of 1.3875; the cap
  // keeps the target at 1.6 or below.
  const float rpm = std::min(1.0f, 0.8f * _wheelSpeed + 0.35f * _throttle);
  const float pitch = kIdlePitch + 0.85f * rpm;
  _pitch = Approach(_pitch, pitch, pitch > _pitch ? kRevUp : kRevDown, paused ? 0.0f : dt);
  const float level = _stopping || paused ? 0.0f : kIdleGain + (1.0f - kIdleGain) * _throttle;
  _gain = Approach(_gain, level, _stopping ? kFade : kLevel, dt);
  // Easing never quite lands on zero, hence the cutoff; from full gain it takes about 0.23
  // seconds.
  if (_stopping && _gain < 0.01f) {
    script->Stop();
    Release();
    return;
  }
  source->set_pitch(_pitch);
  source->set_volume(script->GetVolume() * _gain);
}

void MotoEngineSound::Release() {
  _script = nullptr;
  _stopping = false;
  _gain = 0.0f;
}

}  // namespace Game
