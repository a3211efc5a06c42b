#include "PFramework/Runtime/Audio/AudioManager.h"

#include <algorithm>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Transform.h"
#include "PFramework/Runtime/Audio/AudioScript.h"

namespace PFramework::Runtime {

namespace {
constexpr size_t kInitialCapacity = 10;
constexpr size_t kMaxIdle = 10000;
}  // namespace

void AudioManager::Awake() {
  MonoSingleton::Awake();
  if (Instance() != this) return;
  Engine::GameObject* source = Engine::GameObject::Create(FullTypeName<AudioScript>(), transform());
  source->AddComponent<Engine::AudioSource>();
  source->AddComponent<AudioScript>();
  _template = source;
  for (size_t i = 0; i < kInitialCapacity; ++i) {
    Engine::GameObject* copy = Engine::Instantiate(*source, transform());
    copy->SetActive(false);
    _idle.push_back(copy->GetComponent<AudioScript>());
  }
  source->SetActive(false);
}

AudioScript* AudioManager::Get() {
  while (!_idle.empty()) {
    Engine::Ref<AudioScript> last = _idle.back();
    _idle.pop_back();
    if (last) return last.get();
  }
  if (!_template) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(*_template, transform());
  return copy->GetComponent<AudioScript>();
}

AudioScript* AudioManager::Play(const AudioConfig& config, Engine::Vector3 pos, bool loop) {
  if (!config.Clip()) return nullptr;
  AudioScript* script = Get();
  if (!script) return nullptr;
  script->gameObject()->SetActive(true);
  script->set_enabled(true);
  script->Play(config, loop);
  script->TransformCached()->set_position(pos);
  return script;
}

void AudioManager::ReturnPool(AudioScript* audioScript) {
  if (!audioScript || !audioScript->gameObject()->activeSelf()) return;  // already idle
  audioScript->gameObject()->SetActive(false);
  if (_idle.size() < kMaxIdle) _idle.push_back(audioScript);
}

}  // namespace PFramework::Runtime
