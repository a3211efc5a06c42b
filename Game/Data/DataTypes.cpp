/*
 * Enters the five catalogue classes in the engine's type registry, each under a string equal to
 * its class name; an asset file naming a type must use exactly that string.
 */
#include "Game/Data/DataTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/MaterialFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Data/SkinFactory.h"

namespace Game {

void RegisterDataTypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<GameFactory>("GameFactory");
  TypeRegistry::Register<MaterialFactory>("MaterialFactory");
  TypeRegistry::Register<SkinFactory>("SkinFactory");
  TypeRegistry::Register<PrefabFactory>("PrefabFactory");
  TypeRegistry::Register<AudioFactory>("AudioFactory");
}

}  // namespace Game
