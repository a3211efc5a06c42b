#include "Game/Gameplay/LevelConstructor.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Events/EventLevelConstruct.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/Level.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"

namespace Game {

using PFramework::Runtime::GameObjectExtensions;

void LevelConstructor::Awake() { ConstructLevel(); }

void LevelConstructor::Start() {
  PFramework::Runtime::StaticBus<EventLevelConstruct>::Post(EventLevelConstruct(_level.get(), _playerTransform.get()));
}

void LevelConstructor::ConstructLevel() {
  const bool challenge = DataGame::LevelChallenge();
  const Engine::Template* levelPrefab = GameFactory::GetLevelPrefab(DataGame::LevelIndex(), challenge);
  if (!levelPrefab) {
    Engine::Debug::LogError("LevelConstructor: no level to build");
    return;
  }
  // The index is kept inside the list being played: clamped to the normal
  // list, a challenge level past the normal count would score and record
  // its win on another challenge level.
  const int listCount =
      static_cast<int>((challenge ? GameFactory::LevelChallengePrefabs() : GameFactory::LevelPrefabs()).size());

  Engine::GameObject* levelObject = GameObjectExtensions::CreateRelative(*levelPrefab);
  _level = levelObject->GetComponent<Level>();
  if (!_level) Engine::Debug::LogError("LevelConstructor: level template '" + levelPrefab->assetName() + "' has no Level");

  const SkinConfig* skin = SkinFactory::GetSkinConfig(DataGame::SkinCurrent());
  if (const Engine::Template* bikePrefab = skin ? skin->Prefab() : nullptr) {
    const Engine::Vector3 start = _level ? _level->StartPos() : levelObject->transform()->position();
    _playerTransform = GameObjectExtensions::CreateRelative(*bikePrefab, start)->transform();
  }

  // Hierarchy order is riding order: the stored count picks the checkpoint to resume at.
  std::vector<Checkpoint*> checkpoints;
  levelObject->GetComponentsInChildren(checkpoints);
  const int reached = DataGame::LevelCheckpointIndex();
  if (reached > 0 && !checkpoints.empty()) {
    Checkpoint* resume = checkpoints[static_cast<size_t>(std::clamp(reached - 1, 0, static_cast<int>(checkpoints.size()) - 1))];
    if (_playerTransform) _playerTransform->set_position(resume->transform()->position());
    resume->Active();
  }

  DataGame::SetLevelIndex(std::clamp(DataGame::LevelIndex(), 0, std::max(0, listCount - 1)));
  DataGame::SetLevelCheckpointIndex(std::clamp(reached, 0, static_cast<int>(checkpoints.size())));
}

}  // namespace Game
