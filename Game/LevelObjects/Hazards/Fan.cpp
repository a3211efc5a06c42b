#include "Game/LevelObjects/Hazards/Fan.h"

#include "Game/Data/AudioFactory.h"
#include "PFramework/Runtime/Audio/AudioManager.h"

namespace Game {

void Fan::Awake() {
  if (auto* audio = PFramework::Runtime::AudioManager::Instance())
    _audioScript = audio->Play(AudioFactory::SFXFan(), Position(), true);
}

void Fan::OnDestroy() {
  // The source may have gone back to the pool already; only a live one is stopped.
  if (auto* sound = _audioScript.get()) sound->Stop();
}

}  // namespace Game
