/*
 * Builds the level and bike during Awake and announces them from Start. ConstructLevel leaves
 * either a level reference or a refusal text, and Start reads the text to choose between posting
 * EventLevelConstruct and leading the player back to the menu. The level and checkpoint indexes in
 * DataGame are read first and written back clamped once the build succeeds.
 */
#include "Game/Gameplay/LevelConstructor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Events/EventLevelConstruct.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Gameplay/Finish.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/Level.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

using PFramework::Runtime::GameObjectExtensions;

void LevelConstructor::Awake() { ConstructLevel(); }

namespace {

// What makes a built level unridable, or "".
std::string Unridable(const Engine::GameObject& level) {
  // One collider tagged as ground and one Finish are enough. When both are absent only the ground
  // is reported, since the first failure returns.
  std::vector<Engine::Collider2D*> colliders;
  level.GetComponentsInChildren(colliders, true);
  const bool ground = std::any_of(colliders.begin(), colliders.end(),
                                  [](const Engine::Collider2D* c) { return c->CompareTag(Constants::TagGround); });
  if (!ground) return "it has no ground";
  std::vector<Finish*> finishes;
  level.GetComponentsInChildren(finishes, true);
  if (finishes.empty()) return "it has no finish";
  return "";
}

}  // namespace

void LevelConstructor::Start() {
  if (!_refusal.empty()) {
    // Both answers lead back to the menu: there is nothing here to ride.
    const Engine::Template* popup = PrefabFactory::UIPopupConfirm();
    if (popup)
      PFramework::Runtime::PopupHelper::CreateConfirm(*popup, "Level unavailable",
                                                      "This level cannot be played: " + _refusal + ". Back to the menu?",
                                                      [](bool) { GameHelper::LoadMenu(); });
    else
      GameHelper::LoadMenu();
    // A refused level posts no event, so listeners such as the best-ride recorder stay idle.
    return;
  }
  // Posting waits for Start because listeners such as the best-ride recorder subscribe in their
  // Awake.
  PFramework::Runtime::StaticBus<EventLevelConstruct>::Post(EventLevelConstruct(_level.get(), _playerTransform.get()));
}

void LevelConstructor::ConstructLevel() {
  const bool challenge = DataGame::LevelChallenge();
  const Engine::Template* levelPrefab = GameFactory::GetLevelPrefab(DataGame::LevelIndex(), challenge);
  if (!levelPrefab) {
    Engine::Debug::LogError("LevelConstructor: no level to build");
    _refusal = "its file cannot be read";
    return;
  }
  // The index is kept inside the list being played: clamped to the normal
  // list, a challenge level past the normal count would score and record
  // its win on another challenge level.
  const int listCount =
      static_cast<int>((challenge ? GameFactory::LevelChallengePrefabs() : GameFactory::LevelPrefabs()).size());

  Engine::GameObject* levelObject = GameObjectExtensions::CreateRelative(*levelPrefab);
  _level = levelObject->GetComponent<Level>();
  _refusal = _level ? Unridable(*levelObject) : "it has no Level";
  if (!_refusal.empty()) {
    Engine::Debug::LogError("LevelConstructor: level '" + levelPrefab->assetName() + "' cannot be played: " + _refusal);
    // The reference is dropped before the object goes, so GetLevel returns null for a refused
    // level.
    _level = nullptr;
    Engine::Object::DestroyImmediate(levelObject);
    return;
  }

  const SkinConfig* skin = SkinFactory::GetSkinConfig(DataGame::SkinCurrent());
  // Without a skin or its template the level stands without a bike, and the event later carries a
  // null player transform.
  if (const Engine::Template* bikePrefab = skin ? skin->Prefab() : nullptr) {
    const Engine::Vector3 start = _level ? _level->StartPos() : levelObject->transform()->position();
    _playerTransform = GameObjectExtensions::CreateRelative(*bikePrefab, start)->transform();
  }

  // Hierarchy order is riding order: the stored count picks the checkpoint to resume at.
  std::vector<Checkpoint*> checkpoints;
  levelObject->GetComponentsInChildren(checkpoints);
  const int reached = DataGame::LevelCheckpointIndex();
  if (reached > 0 && !checkpoints.empty()) {
    // The stored count is one-based and the list zero-based. With three checkpoints, a count of 2
    // resumes at index 1, and a count of 5 is clamped to index 2, the last one.
    Checkpoint* resume = checkpoints[static_cast<size_t>(std::clamp(reached - 1, 0, static_cast<int>(checkpoints.size()) - 1))];
    if (_playerTransform) _playerTransform->set_position(resume->transform()->position());
    resume->Active();
  }

  // The inner max keeps the upper bound at 0 for an empty list; std::clamp needs a lower bound no
  // greater than the upper.
  DataGame::SetLevelIndex(std::clamp(DataGame::LevelIndex(), 0, std::max(0, listCount - 1)));
  // The corrected count is what later readers see: 5 becomes 3 on a level with three checkpoints,
  // and 0 on a level with none, which makes the run a fresh attempt.
  DataGame::SetLevelCheckpointIndex(std::clamp(reached, 0, static_cast<int>(checkpoints.size())));
}

}  // namespace Game
