/*
 * Picks one sound variant and hands it to the audio manager with a position; the empty check comes
 * first because a random pick needs at least one entry.
 */
#include "Game/LevelObjects/LevelObjectSound.h"

#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"

namespace Game {

void LevelObjectSound::PlayRandom(const std::vector<PFramework::Runtime::AudioConfig>& variants,
                                  Engine::Vector3 position) {
  if (variants.empty()) return;
  auto* audio = PFramework::Runtime::AudioManager::Instance();
  if (!audio) return;
  audio->Play(PFramework::Runtime::ListExtensions::GetRandom(variants), position);
}

}  // namespace Game
