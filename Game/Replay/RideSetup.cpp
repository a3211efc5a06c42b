/*
 * Works out which ride a setup means, checks that it can be ridden and writes it into the game
 * data. Each public method opens the catalogues first, because the level lists and the current
 * level are read through them. Problem builds on Resolved and CheckpointCount, so it judges the
 * level that would really be ridden. Only Apply changes the current-level fields; the others just
 * read them.
 */
#include "Game/Replay/RideSetup.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Gameplay/Checkpoint.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"

namespace Game {

namespace {

// The game data reads the catalogues; touched before any scene, the registry
// would be made empty on first use and keep the scene's own out. Every scene
// carries the same registry template, and the first one stays.
void OpenCatalogues() {
  using PFramework::Runtime::ScriptableObjectManager;
  // A registry that already exists is kept, which makes repeated calls harmless; without its
  // template nothing is made.
  if (Engine::GameObject::FindObjectOfType<ScriptableObjectManager>()) return;
  if (auto* registry = Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"))
    Engine::Instantiate(*registry);
}

}  // namespace

RideSetup RideSetup::Resolved() const {
  OpenCatalogues();
  RideSetup r = *this;
  // Only a negative level is replaced. One past the end of the list stays as it is, for Problem to
  // report.
  if (r.level < 0) r.level = DataGame::LevelIndex();
  return r;
}

int RideSetup::CheckpointCount() const {
  OpenCatalogues();
  const GameFactory::Levels& levels = challenge ? GameFactory::LevelChallengePrefabs() : GameFactory::LevelPrefabs();
  const int index = Resolved().level;
  // Checked before the cast to size_t below, where a negative index would become a huge one.
  if (index < 0 || index >= static_cast<int>(levels.size())) return -1;
  const auto* prefab = Engine::AssetDatabase::Load<Engine::Template>(levels[static_cast<size_t>(index)].name());
  if (!prefab) return -1;
  // Built outside any scene, so nothing in it wakes.
  const std::unique_ptr<Engine::GameObject> tree = Engine::BuildTree(prefab->root(), prefab->file());
  std::vector<Checkpoint*> checkpoints;
  tree->GetComponentsInChildren(checkpoints, true);
  return static_cast<int>(std::count_if(checkpoints.begin(), checkpoints.end(), [](const Checkpoint* c) {
    // A checkpoint counts only if it and every parent up to the root are switched on. The tree is
    // in no scene, so each object's own flag is read on the way up.
    for (const Engine::Transform* t = c->transform(); t; t = t->parent())
      if (!t->gameObject()->activeSelf()) return false;
    return true;
  }));
}

std::string RideSetup::Problem() const {
  OpenCatalogues();
  const RideSetup r = Resolved();
  const int count = static_cast<int>(challenge ? GameFactory::LevelChallengePrefabs().size()
                                               : GameFactory::LevelPrefabs().size());
  const std::string list = challenge ? "challenge level" : "level";
  // Comes before the range check, whose message would otherwise read "0 to -1".
  if (count == 0) return "the catalogue has no " + list + "s";
  if (r.level >= count)
    return "there is no " + list + " " + std::to_string(r.level) + ": they are 0 to " + std::to_string(count - 1);
  // A start from the beginning skips the count, which has to build the whole level tree. With 2
  // checkpoints, resuming at 2 passes and at 3 is refused.
  if (checkpoint > 0) {
    const int checkpoints = r.CheckpointCount();
    if (checkpoint > checkpoints)
      return list + " " + std::to_string(r.level) + " has " +
             (checkpoints == 1 ? std::string("1 checkpoint") : std::to_string(checkpoints) + " checkpoints") +
             ", so there is no checkpoint " + std::to_string(checkpoint) + " to resume at";
  }
  return {};
}

void RideSetup::Apply() const {
  OpenCatalogues();
  // A negative level leaves the current index alone, the same level Resolved gives.
  if (level >= 0) DataGame::SetLevelIndex(level);
  DataGame::SetLevelChallenge(challenge);
  DataGame::SetLevelCheckpointIndex(checkpoint);
  DataGame::SetLevelCheckpointTime(0.0f);
  DataGame::SetLevelReviveCount(0);
  DataGame::SetTutorialDone(true);
}

}  // namespace Game
