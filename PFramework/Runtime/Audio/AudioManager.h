#pragma once
// Every sound goes through here: a pool of sources under the persistent
// manager, so playing a sound creates nothing once the pool has grown.
#include <memory>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"
#include "PFramework/Runtime/Pools/ComponentPool.h"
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
  size_t IdleCount() const { return _pool ? static_cast<size_t>(_pool->CountInactive()) : 0; }

  void Awake() override;

 private:
  // The source object stays in the scene (inactive) as the model of every
  // copy; the pool copies it through a template written from it.
  Engine::Ref<Engine::GameObject> _template;
  std::unique_ptr<Engine::Template> _sourceTemplate;
  // Idle sources, the most recently returned taken first.
  std::unique_ptr<ComponentPool<AudioScript>> _pool;
};

}  // namespace PFramework::Runtime
