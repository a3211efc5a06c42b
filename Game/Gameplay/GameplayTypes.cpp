/*
 * Ties component classes to string names in the engine's type registry, then hooks the time
 * manager to scene changes. The template argument picks the class and the string is the name that
 * authored data uses for it.
 */
#include "Game/Gameplay/GameplayTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Gameplay/BackgroundMove.h"
#include "Game/Gameplay/CameraBackground.h"
#include "Game/Gameplay/CameraScript.h"
#include "Game/Gameplay/CameraShake.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/CheckpointAnimation.h"
#include "Game/Gameplay/Finish.h"
#include "Game/Gameplay/GameEndDetector.h"
#include "Game/Gameplay/GameEndHandler.h"
#include "Game/Gameplay/GameMaster.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/Gameplay/GameUIConstructor.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/LevelConstructor.h"
#include "Game/Gameplay/ObjectAutoPool.h"
#include "Game/Gameplay/StartPoint.h"
#include "Game/Gameplay/Terrain.h"
#include "Game/Gameplay/TimeManager.h"
#include "Game/Gameplay/TriggerPreloadCheckPoint.h"
#include "Game/Gameplay/GameStart.h"
#include "Game/Gameplay/GameStartDetector.h"
#include "Game/Gameplay/GameTimeCounter.h"

namespace Game {

// TimeManager::Init guards itself, so a second call of this function adds no second scene-change
// handler.
void RegisterGameplayTypes() {
  // The string is independent of the C++ name: a class can be renamed freely while its string
  // stays, but changing a string cuts off scenes and templates that still use the old one.
  Engine::TypeRegistry::Register<GameStartDetector>("GameStartDetector");
  Engine::TypeRegistry::Register<GameEndDetector>("GameEndDetector");
  Engine::TypeRegistry::Register<GameTimeCounter>("GameTimeCounter");
  Engine::TypeRegistry::Register<Level>("Level");
  Engine::TypeRegistry::Register<StartPoint>("StartPoint");
  Engine::TypeRegistry::Register<Checkpoint>("Checkpoint");
  Engine::TypeRegistry::Register<CheckpointAnimation>("CheckpointAnimation");
  Engine::TypeRegistry::Register<Finish>("Finish");
  // This marker has an empty body, as StartPoint has, yet both need an entry so that levels naming
  // them can be resolved.
  Engine::TypeRegistry::Register<TriggerPreloadCheckPoint>("TriggerPreloadCheckPoint");
  Engine::TypeRegistry::Register<ObjectAutoPool>("ObjectAutoPool");
  Engine::TypeRegistry::Register<GamePool>("GamePool");
  Engine::TypeRegistry::Register<CameraScript>("CameraScript");
  Engine::TypeRegistry::Register<CameraShake>("CameraShake");
  Engine::TypeRegistry::Register<BackgroundMove>("BackgroundMove");
  Engine::TypeRegistry::Register<CameraBackground>("CameraBackground");
  Engine::TypeRegistry::Register<LevelConstructor>("LevelConstructor");
  Engine::TypeRegistry::Register<GameMaster>("GameMaster");
  Engine::TypeRegistry::Register<GameStart>("GameStart");
  Engine::TypeRegistry::Register<GameEndHandler>("GameEndHandler");
  Engine::TypeRegistry::Register<GameUIConstructor>("GameUIConstructor");
  // Awake hands the outline to the collider and renderer, so the outline field has to be filled
  // before Awake runs.
  Engine::TypeRegistry::Register<Terrain>("Terrain");
  // Start-up work the engine runs once per process: time runs again after every scene change.
  TimeManager::Init();
}

}  // namespace Game
