#include "Game/Types/GameTypes.h"

#include "Game/Gameplay/GameplayTypes.h"
#include "Game/LevelObjects/LevelObjectTypes.h"
#include "Game/Moto/MotoTypes.h"

namespace Game {

void RegisterGameTypes() {
  RegisterGameplayTypes();
  RegisterMotoTypes();
  RegisterLevelObjectTypes();
}

}  // namespace Game
