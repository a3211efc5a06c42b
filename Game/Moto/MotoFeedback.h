#pragma once
// What the bike asks of the rest of the game besides physics: sounds, pooled
// effects and the haptic pulse. The game's audio manager, effect pool and
// catalogues answer through an implementation installed at start-up; until
// then (and in tests that do not care) every request does nothing.
#include <cstdint>

#include "Engine/Core/Vector3.h"

namespace Engine {
class Transform;
}

namespace Game {

class MotoFeedback {
 public:
  // A playing sound, so that it can be stopped; 0 is none.
  using Sound = uint64_t;

  virtual ~MotoFeedback() = default;

  // The engine's sound is due: starts it, or keeps it going when it sounds already.
  virtual void PlayMotoEngine() {}
  // Every physics step of a running engine: the throttle (0..1) and the rear
  // wheel's spin as a share of its top speed, which the engine's sound follows.
  virtual void EngineRunning(float /*throttle*/, float /*wheelSpeed*/) {}
  // The engine is off (a crash, the bike gone): its sound fades out.
  virtual void EngineStop() {}
  virtual void PlayMotoBoost() {}
  // One random entry of the crash sounds.
  virtual void PlayPlayerDies() {}
  // One random entry of the in-the-air sounds.
  virtual Sound PlayMotoOnAir() { return 0; }
  virtual bool IsPlaying(Sound) { return false; }
  virtual void Stop(Sound) {}
  virtual void PlayPlayerFlip() {}
  virtual void HapticMedium() {}
  // The wheel-landing dust, taken from the game's effect pool, at a contact point.
  virtual void WheelLanding(Engine::Vector3 /*point*/) {}
  // The crash explosion, placed relative to the bike.
  virtual void MotoExplosion(const Engine::Transform& /*moto*/) {}

  // The installed implementation (a do-nothing one by default).
  static MotoFeedback& Current();
  // Installs `feedback` (not owned); null restores the do-nothing one.
  static void Install(MotoFeedback* feedback);
};

}  // namespace Game
