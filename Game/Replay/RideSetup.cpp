#include "Game/Replay/RideSetup.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"

namespace Game {

namespace {

// The game data reads the catalogues; touched before any scene, the registry
// would be made empty on first use and keep the scene's own out. Every scene
// carries the same registry template, and the first one stays.
void OpenCatalogues() {
  using PFramework::Runtime::ScriptableObjectManager;
  if (Engine::GameObject::FindObjectOfType<ScriptableObjectManager>()) return;
  if (auto* registry = Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"))
    Engine::Instantiate(*registry);
}

}  // namespace

RideSetup RideSetup::Resolved() const {
  OpenCatalogues();
  RideSetup r = *this;
  if (r.level < 0) r.level = DataGame::LevelIndex();
  return r;
}

void RideSetup::Apply() const {
  OpenCatalogues();
  if (level >= 0) DataGame::SetLevelIndex(level);
  DataGame::SetLevelChallenge(challenge);
  DataGame::SetLevelCheckpointIndex(checkpoint);
  DataGame::SetLevelCheckpointTime(0.0f);
  DataGame::SetLevelReviveCount(0);
  DataGame::SetTutorialDone(true);
}

}  // namespace Game
