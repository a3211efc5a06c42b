/*
 * Gathers the registration of all component and catalogue types behind one call, handing each
 * group to its own module's function.
 */
#include "Game/Types/GameTypes.h"

#include "Game/Ads/AdsTypes.h"
#include "Game/Data/DataTypes.h"
#include "Game/Gameplay/GameplayTypes.h"
#include "Game/Ghost/GhostTypes.h"
#include "Game/LevelObjects/LevelObjectTypes.h"
#include "Game/Moto/MotoTypes.h"
#include "Game/UI/GameUITypes.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"
#include "VantorSdk/Types/SdkTypes.h"

namespace Game {

void RegisterGameTypes() {
  // The framework's and the SDK's types go in ahead of the game's own; a new game module adds its
  // call to this list.
  PFramework::Runtime::RegisterFrameworkTypes();
  Vantor::RegisterSdkTypes();
  RegisterDataTypes();
  RegisterGameplayTypes();
  RegisterMotoTypes();
  RegisterLevelObjectTypes();
  RegisterGameUITypes();
  RegisterAdsTypes();
  RegisterGhostTypes();
}

}  // namespace Game
