#pragma once
// The engine's voice: one looping sound that keeps going while the engine asks
// for it, its pitch following the rear wheel's speed and the throttle, its
// loudness the throttle, revving up and settling smoothly. Each trigger of the
// engine sound keeps this voice going rather than starting the clip again, so
// the engine never restarts from silence. It falls silent under a pause and
// fades out once nobody asks for it.
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"

namespace PFramework::Runtime {
class AudioScript;
}

namespace Game {

class MotoEngineSound {
 public:
  // The engine's sound is due (the engine asks at its own rate while the throttle is held).
  void Trigger(const PFramework::Runtime::AudioConfig& config);
  // Every physics step of a running engine: throttle 0..1, rear wheel speed as a share of its top speed.
  void Running(float throttle, float wheelSpeed);
  // The engine is off (a crash, the bike gone): fade out.
  void Stop();
  // Once a frame: smoothing, silence while the game is paused, the fade-out.
  void Frame();

  bool playing() const;
  float pitch() const { return _pitch; }
  float gain() const { return _gain; }

  // How long the engine idles once the throttle is let go before it fades (game seconds).
  static constexpr float kHoldSeconds = 0.8f;
  static constexpr float kIdlePitch = 0.75f;
  static constexpr float kIdleGain = 0.45f;

 private:
  void Release();

  Engine::Ref<PFramework::Runtime::AudioScript> _script;
  float _throttle = 0.0f;
  float _wheelSpeed = 0.0f;
  float _pitch = kIdlePitch;
  float _gain = 0.0f;
  double _heldUntil = 0.0;   // game time
  double _lastReport = 0.0;  // unscaled time of the last physics-step report
  bool _stopping = false;
};

}  // namespace Game
