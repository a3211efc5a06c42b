#pragma once
// Every sound goes through here: a pool of sources under the persistent
// manager, so playing a sound creates nothing once the pool has grown.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"
#include "PFramework/Runtime/Singletons/MonoSingleton.h"

namespace PFramework::Runtime {

class AudioScript;

class AudioManager : public MonoSingleton<AudioManager> {
 public:
  // Nothing when the config has no clip.
  AudioScript* Play(const AudioConfig& config, Engine::Vector3 pos, bool loop = false);
  AudioScript* Play(const AudioConfig& config, bool loop = false) { return Play(config, Engine::Vector3{}, loop); }
  void ReturnPool(AudioScript* audioScript);

  // Sources waiting in the pool (tests and the debug panel).
  size_t IdleCount() const { return _idle.size(); }

  void Awake() override;

 private:
  AudioScript* Get();

  // Idle sources, the most recently returned last (taken first).
  // Stands in for the framework's component pool until it lands.
  std::vector<Engine::Ref<AudioScript>> _idle;
  Engine::Ref<Engine::GameObject> _template;
};

}  // namespace PFramework::Runtime
