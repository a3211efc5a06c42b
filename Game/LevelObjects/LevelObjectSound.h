#pragma once
// Level objects' one-shot sounds: one variant of a list, picked at random,
// played where the object is. Nothing when the list is empty or the game has
// no sound manager (quitting).
#include <vector>

#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"

namespace Game {

struct LevelObjectSound {
  static void PlayRandom(const std::vector<PFramework::Runtime::AudioConfig>& variants, Engine::Vector3 position);
};

}  // namespace Game
