/*
 * Enters three component types in the engine's type registry, each under a string that must match
 * the name used to create it.
 */
#include "Game/Ghost/GhostTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Ghost/BestRideRecorder.h"
#include "Game/Ghost/GhostRider.h"
#include "Game/Ghost/UIGhostGap.h"

namespace Game {

void RegisterGhostTypes() {
  Engine::TypeRegistry::Register<BestRideRecorder>("BestRideRecorder");
  Engine::TypeRegistry::Register<GhostRider>("GhostRider");
  Engine::TypeRegistry::Register<UIGhostGap>("UIGhostGap");
}

}  // namespace Game
