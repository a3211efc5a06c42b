#pragma once
// What to play and where to go: every way into the game scene except the
// revive goes through here, setting the game data's current-level fields
// first, since the game scene builds itself from them.
#include "Game/Data/SkinType.h"

namespace PFramework::Runtime {
class PopupBehaviour;
}

namespace Game {

class SkinEquip;

class GameHelper {
 public:
  GameHelper() = delete;

  static constexpr int kMenuScene = 1;
  static constexpr int kGameScene = 2;
  static constexpr int kLoadingScene = 4;  // after the splash: into the menu, or the first lesson

  static void LoadMenu();
  // The same level again, resuming at the stored checkpoint count.
  static void ContinueGame();
  // A fresh attempt at `levelIndex` (a negative index keeps the current level).
  static void LoadGame(int levelIndex, bool challenge);
  // The current level afresh.
  static void LoadGame();
  // The highest unlocked normal level.
  static void LoadGameLastest();

  static int LevelCount();
  static int LevelChallengeCount();
  static int LevelChallengeStarCount();

  // Marks every skin of `type` owned.
  static void UnlockSkins(SkinType type);
  // Owns and wears the skin, tells the listeners of EventSkinEquip, and opens
  // the new-skin popup, which it returns (null when it could not be opened).
  static PFramework::Runtime::PopupBehaviour* UnlockAndEquipSkin(const SkinEquip& skin);
  static PFramework::Runtime::PopupBehaviour* UnlockAndEquipSkin(SkinType type, int id);

  // The store page of this application.
  static void OpenStore();
};

}  // namespace Game
