/*
 * Steps the stored checkpoint index, then loads the game scene again.
 */
#include "Game/UI/UIButtonChangeCheckpoint.h"

#include <algorithm>

#include "Engine/Core/SceneManager.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"

namespace Game {

void UIButtonChangeCheckpoint::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_delta", _delta);
}

void UIButtonChangeCheckpoint::Awake() {
  UIButtonBase::Awake();
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  // Without an active scene the button stays visible.
  if (scene && scene->buildIndex() == 0) GameObjectCached()->SetActive(false);
}

void UIButtonChangeCheckpoint::Button_OnClick() {
  // Below the first checkpoint there is only the start.
  DataGame::SetLevelCheckpointIndex(std::max(0, DataGame::LevelCheckpointIndex() + _delta));
  // Loads even when the index did not move: at 0 with a _delta of -1, max(0, -1) stores 0 again.
  PFramework::Runtime::SceneTransitionHelper::Load(GameHelper::kGameScene);
}

}  // namespace Game
