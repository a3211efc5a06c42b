#include "Game/Gameplay/GameplayTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Gameplay/GameEndDetector.h"
#include "Game/Gameplay/GameStartDetector.h"
#include "Game/Gameplay/GameTimeCounter.h"

namespace Game {

void RegisterGameplayTypes() {
  Engine::TypeRegistry::Register<GameStartDetector>("GameStartDetector");
  Engine::TypeRegistry::Register<GameEndDetector>("GameEndDetector");
  Engine::TypeRegistry::Register<GameTimeCounter>("GameTimeCounter");
}

}  // namespace Game
