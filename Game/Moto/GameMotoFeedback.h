#pragma once
// The bike's sounds, effects and haptics as the game plays them: sounds from
// the sound catalogue through the pooled audio manager, the landing dust from
// the game's effect pool, the crash explosion from the prefab catalogue, and
// the medium haptic pulse. Installed once at start-up.
#include <cstdint>
#include <random>

#include "Engine/Core/Ref.h"
#include "Game/Moto/MotoEngineSound.h"
#include "Game/Moto/MotoFeedback.h"

namespace Engine {
class AudioClip;
}
namespace PFramework::Runtime {
class AudioScript;
}

namespace Game {

class GameMotoFeedback final : public MotoFeedback {
 public:
  // The process-wide instance, installed on first call.
  static void InstallOnce();

  void PlayMotoEngine() override;
  void EngineRunning(float throttle, float wheelSpeed) override;
  void EngineStop() override;
  void PlayMotoBoost() override;
  void PlayPlayerDies() override;
  Sound PlayMotoOnAir() override;
  bool IsPlaying(Sound sound) override;
  void Stop(Sound sound) override;
  void PlayPlayerFlip() override;
  void HapticMedium() override;
  void WheelLanding(Engine::Vector3 point) override;
  void MotoExplosion(const Engine::Transform& moto) override;

 private:
  // The on-air sound handed out last. Sources are pooled and reused, so a
  // handle counts only while its source still plays the clip it started.
  struct Playing {
    Sound id = 0;
    Engine::Ref<PFramework::Runtime::AudioScript> script;
    const Engine::AudioClip* clip = nullptr;
  };
  PFramework::Runtime::AudioScript* Resolve(Sound sound) const;

  Playing _onAir;
  MotoEngineSound _engine;
  Sound _nextId = 1;
  // Its own random source, so picking a sound never shifts the game's.
  std::minstd_rand _random{0x5EED};
};

}  // namespace Game
