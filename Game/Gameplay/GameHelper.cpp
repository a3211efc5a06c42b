/*
 * Writes the current-level fields of the game data and then requests a scene, in that order
 * because the game scene reads them while it is built. The skin helpers likewise save first and
 * notify afterwards.
 */
#include "Game/Gameplay/GameHelper.h"

#include "Game/Data/DataGame.h"
#include "Game/Data/EventSkinEquip.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/NewSkinPopup.h"
#include "Game/Gameplay/StorePage.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"

namespace Game {

using PFramework::Runtime::SceneTransitionHelper;

void GameHelper::LoadMenu() { SceneTransitionHelper::Load(kMenuScene); }

// Leaves the checkpoint and revive counts alone, which is what sets it apart from LoadGame.
void GameHelper::ContinueGame() { SceneTransitionHelper::Load(kGameScene); }

void GameHelper::LoadGame(int levelIndex, bool challenge) {
  if (levelIndex >= 0) DataGame::SetLevelIndex(levelIndex);
  DataGame::SetLevelChallenge(challenge);
  // Both counts belong to one attempt, so they are cleared before the scene can resume from them.
  DataGame::SetLevelCheckpointIndex(0);
  DataGame::SetLevelReviveCount(0);
  SceneTransitionHelper::Load(kGameScene);
}

void GameHelper::LoadGame() { LoadGame(DataGame::LevelIndex(), DataGame::LevelChallenge()); }

// Walks up from level 0 to the first locked one and steps back: with 0, 1 and 2 unlocked, `i`
// stops at 3 and level 2 loads. If level 0 is locked the index is -1, which LoadGame takes as
// keeping the stored level.
void GameHelper::LoadGameLastest() {
  const int count = LevelCount();
  int i = 0;
  while (i < count && DataGame::GetLevelData(i, false).IsUnlocked()) ++i;
  LoadGame(i - 1, false);
}

int GameHelper::LevelCount() { return static_cast<int>(GameFactory::LevelPrefabs().size()); }

int GameHelper::LevelChallengeCount() { return static_cast<int>(GameFactory::LevelChallengePrefabs().size()); }

int GameHelper::LevelChallengeStarCount() {
  int stars = 0;
  for (int i = 0; i < LevelChallengeCount(); ++i) stars += DataGame::GetLevelData(i, true).StarCount();
  return stars;
}

void GameHelper::UnlockSkins(SkinType type) {
  const auto* configs = SkinFactory::GetSkinConfigs(type);
  // A type without a config list counts as empty.
  const int count = configs ? static_cast<int>(configs->size()) : 0;
  for (int id = 0; id < count; ++id) DataGame::GetSkinData(type, id).Unlock();
}

PFramework::Runtime::PopupBehaviour* GameHelper::UnlockAndEquipSkin(const SkinEquip& skin) {
  return UnlockAndEquipSkin(skin.Type(), skin.ID());
}

PFramework::Runtime::PopupBehaviour* GameHelper::UnlockAndEquipSkin(SkinType type, int id) {
  DataGame::GetSkinData(type, id).Unlock();
  // Saved before the event, so listeners that read the current skin see the new one.
  DataGame::SetSkinCurrent(SkinEquip(type, id));
  PFramework::Runtime::StaticBus<EventSkinEquip>::Post();
  return NewSkinPopup::Open();
}

void GameHelper::OpenStore() {
  // On the desktop the store is the game's web page, a setting of the shipped catalogue.
  StorePage::Open(GameFactory::StoreUrl());
}

}  // namespace Game
