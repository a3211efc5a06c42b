#include "Game/LevelObjects/LevelObjectSound.h"

#include "Engine/Core/Random.h"
#include "PFramework/Runtime/Audio/AudioManager.h"

namespace Game {

void LevelObjectSound::PlayRandom(const std::vector<PFramework::Runtime::AudioConfig>& variants,
                                  Engine::Vector3 position) {
  if (variants.empty()) return;
  auto* audio = PFramework::Runtime::AudioManager::Instance();
  if (!audio) return;
  const int pick = Engine::Random::Range(0, static_cast<int>(variants.size()));
  audio->Play(variants[static_cast<size_t>(pick)], position);
}

}  // namespace Game
