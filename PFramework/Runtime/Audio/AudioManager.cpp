/*
 * Plays each sound on a source taken from a pool. Awake builds one model object and writes it to a
 * template for the pool to copy; Play sets up and places a copy, which comes back through
 * ReturnPool when it stops.
 */
#include "PFramework/Runtime/Audio/AudioManager.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Transform.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Audio/AudioVolumeSettings.h"

namespace PFramework::Runtime {

namespace {
constexpr int kInitialCapacity = 10;
}  // namespace

void AudioManager::Awake() {
  MonoSingleton::Awake();
  // A second manager stops here, so it builds no pool of its own.
  if (Instance() != this) return;
  ConnectVolumeSettings();
  Engine::GameObject* source = Engine::GameObject::Create(FullTypeName<AudioScript>(), transform());
  source->AddComponent<Engine::AudioSource>();
  source->AddComponent<AudioScript>();
  // Switched off before WriteTree, so the template describes an inactive object.
  source->SetActive(false);
  _template = source;
  _sourceTemplate = std::make_unique<Engine::Template>(Engine::WriteTree(*source), "");
  _sourceTemplate->set_name(FullTypeName<AudioScript>());
  // Copies wake (and move under this manager) when first handed out.
  _pool = std::make_unique<ComponentPool<AudioScript>>(_sourceTemplate.get(), kInitialCapacity);
}

AudioScript* AudioManager::Play(const AudioConfig& config, Engine::Vector3 pos, bool loop) {
  if (!config.Clip()) return nullptr;
  // There is no pool until Awake has run, so callers must accept null here too.
  if (!_pool) return nullptr;
  AudioScript* script = _pool->Get();
  script->set_enabled(true);
  script->Play(config, loop);
  script->TransformCached()->set_position(pos);
  return script;
}

void AudioManager::ReturnPool(AudioScript* audioScript) {
  // Being active marks a source as in use, which keeps a repeated Stop from releasing it twice.
  if (!audioScript || !audioScript->gameObject()->activeSelf()) return;  // already idle
  if (_pool) _pool->Release(audioScript);
}

}  // namespace PFramework::Runtime
