#include "Game/LevelObjects/LevelObjectTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/LevelObjects/TriggerTutorialSpin.h"

namespace Game {

void RegisterLevelObjectTypes() { Engine::TypeRegistry::Register<TriggerTutorialSpin>("TriggerTutorialSpin"); }

}  // namespace Game
