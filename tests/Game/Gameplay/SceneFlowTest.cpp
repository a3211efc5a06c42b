// Choosing what to play: the current-level fields are set before the game
// scene loads, and time always runs again in the new scene.
#include "Engine/UI/Button.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UILevelSelectionNext.h"
#include "Game/Gameplay/TimeManager.h"
#include "GameplayFixture.h"
#include "VantorSdk/Splash/SplashScene.h"

namespace {

using Game::DataGame;
using Engine::GameObject;
using Game::GameHelper;

// Each test leaves known values in the static DataGame fields, calls a GameHelper method, and
// reads the active scene only after StepThroughLoad, because the load does not complete within the
// call.
struct SceneFlow : gameplay::GameplayFixture {
  void Unlock(int upTo) {
    // The bound is inclusive: Unlock(4) opens the five levels 0 to 4.
    for (int i = 0; i <= upTo; ++i) DataGame::GetLevelData(i, false).Unlock();
  }
  // Leaves the fields as a played run would. Nonzero values make it visible whether the next load
  // resets or keeps them.
  void AfterARun(int level, int checkpoints, int revives) {
    DataGame::SetLevelIndex(level);
    DataGame::SetLevelCheckpointIndex(checkpoints);
    DataGame::SetLevelReviveCount(revives);
  }
};

TEST_F(SceneFlow, LoadGameStartsTheLevelAfreshInTheGameScene) {
  // Starting from the menu makes the arrival in scene 2 proof of a real load.
  host().LoadScene(1);
  AfterARun(5, 2, 1);
  GameHelper::LoadGame(3, false);
  StepThroughLoad();
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_EQ(DataGame::LevelIndex(), 3);
  EXPECT_FALSE(DataGame::LevelChallenge());
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 0);
  EXPECT_EQ(DataGame::LevelReviveCount(), 0);

  GameHelper::LoadGame(-1, true);  // a negative index keeps the current level
  StepThroughLoad();
  EXPECT_EQ(DataGame::LevelIndex(), 3);
  EXPECT_TRUE(DataGame::LevelChallenge());
}

TEST_F(SceneFlow, ContinueKeepsTheCheckpointCountAndMenuLoadsSceneOne) {
  AfterARun(4, 2, 1);
  GameHelper::ContinueGame();
  StepThroughLoad();
  EXPECT_EQ(ActiveScene(), 2);
  // The same two fields that LoadGame sets to zero must come through a continue unchanged.
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 2);
  EXPECT_EQ(DataGame::LevelReviveCount(), 1);
  GameHelper::LoadMenu();
  StepThroughLoad();
  EXPECT_EQ(ActiveScene(), 1);
}

TEST_F(SceneFlow, LoadGameLastestPlaysTheHighestUnlockedNormalLevel) {
  struct Case {
    const char* name;
    int unlockedUpTo;
    int plays;
  };
  // The rows have to go upwards: unlocks pile up over the loop and are not undone, so a lower row
  // after a higher one would still play the higher level.
  const Case cases[] = {
      {"a fresh install (level 0 is always unlocked)", 0, 0},
      {"levels 0 to 4", 4, 4},
      {"every level", kLevels - 1, kLevels - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Unlock(c.unlockedUpTo);
    // Set to 1 before each load, so that the zero expected below can only come from a reset.
    DataGame::SetLevelCheckpointIndex(1);
    GameHelper::LoadGameLastest();
    StepThroughLoad();
    EXPECT_EQ(DataGame::LevelIndex(), c.plays);
    EXPECT_EQ(DataGame::LevelCheckpointIndex(), 0);
  }
}

TEST_F(SceneFlow, CountsAndChallengeStars) {
  EXPECT_EQ(GameHelper::LevelCount(), kLevels);
  EXPECT_EQ(GameHelper::LevelChallengeCount(), kChallengeLevels);
  EXPECT_EQ(GameHelper::LevelChallengeStarCount(), 0);
  // Only index 0 and index 11, the last challenge level, count: 3 + 2 = 5.
  DataGame::GetLevelData(0, true).SetStarCount(3);
  DataGame::GetLevelData(11, true).SetStarCount(2);
  DataGame::GetLevelData(12, true).SetStarCount(3);  // past the list: not counted
  DataGame::GetLevelData(1, false).SetStarCount(3);  // a normal level: not counted
  EXPECT_EQ(GameHelper::LevelChallengeStarCount(), 5);
}

TEST_F(SceneFlow, UnlockingSkins) {
  // Opens the skins of one type and leaves the others locked, as the rescue check shows.
  GameHelper::UnlockSkins(Game::SkinType::Coin);
  EXPECT_TRUE(DataGame::GetSkinData(Game::SkinType::Coin, 0).IsUnlocked());
  EXPECT_TRUE(DataGame::GetSkinData(Game::SkinType::Coin, 1).IsUnlocked());
  EXPECT_FALSE(DataGame::GetSkinData(Game::SkinType::Rescue, 0).IsUnlocked());

  // Equipping writes both the current and the last skin. A won run puts the last skin back, so an
  // owned skin stays on afterwards.
  GameHelper::UnlockAndEquipSkin(Game::SkinType::Rescue, 0);
  EXPECT_TRUE(DataGame::GetSkinData(Game::SkinType::Rescue, 0).IsUnlocked());
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(Game::SkinEquip(Game::SkinType::Rescue, 0)));
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(Game::SkinEquip(Game::SkinType::Rescue, 0)));
}

TEST_F(SceneFlow, ChangingSceneWhilePausedRunsTimeAgain) {
  int resumes = 0;
  // The listener refers to a local counter while OnResume is shared by the whole program, so it
  // must be removed before this test returns.
  Engine::Event<>::Listener onResume([&resumes] { ++resumes; });
  Game::TimeManager::OnResume().Add(onResume);
  Game::TimeManager::Pause();
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  GameHelper::LoadMenu();
  StepThroughLoad();
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  // Exactly one notice: the scene change must not announce the resume twice.
  EXPECT_EQ(resumes, 1);
  Game::TimeManager::OnResume().Remove(onResume);
}

TEST_F(SceneFlow, TheSplashOpensTheMenuAfterItsWaitAndTheMenuButtonPlaysTheHighestUnlockedLevel) {
  host().LoadScene(0);
  Engine::Time::set_timeScale(0.0f);  // the wait runs on real time
  auto* splash = GameObject::Create("Splash")->AddComponent<Vantor::SplashScene>();
  const Engine::Json settings = {{"nextScene", "Menu"}, {"timeLoading", 1.0f}};
  Engine::FieldVisitor fields = Engine::FieldVisitor::Reading(settings);
  // The settings are read into the component before the first step, so the wait runs with the 1.0
  // s given here.
  splash->Fields(fields);
  // 0.9 s and then 1.1 s in total bracket the 1.0 s wait.
  host().StepSeconds(0.9f);
  EXPECT_EQ(ActiveScene(), 0);
  host().StepSeconds(0.2f);
  StepThroughLoad();
  EXPECT_EQ(ActiveScene(), 1);

  Unlock(2);
  // The current level is 0 while 2 is the highest unlocked, so ending on 2 shows that the button
  // does not simply replay the current level.
  DataGame::SetLevelIndex(0);
  GameObject* play = GameObject::Create("Play");
  auto* button = play->AddComponent<Engine::UI::Button>();
  play->AddComponent<Game::UILevelSelectionNext>();
  // No step passes between adding the component and this click, so it must have hooked itself to
  // the button while being added.
  button->onClick().Invoke();
  StepThroughLoad();
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_EQ(DataGame::LevelIndex(), 2);
}

}  // namespace
