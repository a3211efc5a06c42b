// The result view after a won run: the stars light one after another, each
// star's time limit, the new-best badge, the coins counting up, which
// continue area shows, and what the next-level button plays.
#include <memory>
#include <string>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/Level.h"
#include "Game/UI/UIMenu.h"
#include "HudFixture.h"
#include "MenuFixture.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace hud {
namespace {

using namespace Game;

// Starts from a won run with two stars and 100 coins. Tests alter GameResult before calling Make,
// which builds the view and steps one frame, and they set Available again before building another
// view.
struct ResultView : HudFixture {
  ResultView() {
    GameResult::Available = true;
    GameResult::StarCount = 2;
    GameResult::CoinReward = 100;
    GameResult::FinishTime = 21.374f;
    GameResult::IsBestTime = true;
    GameResult::AdShowed = true;
  }
  void Make() {
    hud_ = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIResult"));
    host_.Step();
  }
  bool Lit(int star) { return Object(("Card/Star" + std::to_string(star) + "/On").c_str())->activeInHierarchy(); }
  bool Burst(int star) { return Object(("Card/Burst" + std::to_string(star)).c_str())->activeSelf(); }
  std::string Said(const char* path) { return Find<Engine::UI::Text>(path)->text(); }
};

TEST_F(ResultView, StarsLightOneAfterAnotherAndTheCoinsCountUp) {
  Make();
  EXPECT_EQ(Said("Card/Time"), "Your Time: 21.37sec");
  EXPECT_EQ(Said("Card/Level"), "Level 4");
  EXPECT_TRUE(Object("Card/NewBest")->activeSelf());
  // The times the level end scores this level with, slowest first.
  const std::optional<Level::StarTimes> times = Level::StarTimesOf(3, false);
  // Stops the test before an empty optional is dereferenced below.
  ASSERT_TRUE(times);
  EXPECT_EQ(Said("Card/Limit1/Text"), std::to_string(times->get1Star) + "s");
  EXPECT_EQ(Said("Card/Limit2/Text"), std::to_string(times->get2Star) + "s");
  EXPECT_EQ(Said("Card/Limit3/Text"), std::to_string(times->get3Star) + "s");
  EXPECT_GT(times->get1Star, times->get3Star);
  EXPECT_EQ(Said("Card/Coins/Amount"), "+0");
  for (int star : {1, 2, 3}) EXPECT_FALSE(Lit(star)) << star;

  // The steps add up: at 0.45 s only the first star is lit, at 0.85 s the second, at 1.85 s the
  // third is still dark and the coins are short of 100, and at 2.85 s the count is complete.
  host_.StepSeconds(0.45f);
  EXPECT_TRUE(Lit(1));
  EXPECT_TRUE(Burst(1));
  EXPECT_FALSE(Lit(2)) << "one after another";
  host_.StepSeconds(0.4f);
  EXPECT_TRUE(Lit(2));
  host_.StepSeconds(1.0f);
  EXPECT_FALSE(Lit(3)) << "two stars earned";
  EXPECT_FALSE(Burst(3));
  EXPECT_NE(Said("Card/Coins/Amount"), "+100") << "still counting";
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Said("Card/Coins/Amount"), "+100");
}

TEST_F(ResultView, AWinWithoutStarsLightsNothing) {
  GameResult::StarCount = 0;
  GameResult::CoinReward = 0;
  GameResult::IsBestTime = false;
  Make();
  // Longer than the 2.85 s that two stars and the coins are given in the test above, so a star
  // that was going to light would have done so.
  host_.StepSeconds(3.0f);
  for (int star : {1, 2, 3}) {
    EXPECT_FALSE(Lit(star)) << star;
    EXPECT_FALSE(Burst(star)) << star;
  }
  EXPECT_FALSE(Object("Card/NewBest")->activeSelf());
  EXPECT_EQ(Said("Card/Coins/Amount"), "+0");
}

TEST_F(ResultView, TheExtraCoinsOfferComesFromItsLevelOn) {
  // A reference to the live record of level 3, at index 2; the copy below is what puts it back, in
  // each pass and at the end.
  DataLevel& level3 = DataGame::GetLevelData(2, false);
  const DataLevel saved = level3;
  for (bool unlocked : {false, true}) {
    SCOPED_TRACE(unlocked);
    level3 = saved;
    if (unlocked) level3.Unlock();
    GameResult::Available = true;
    Make();
    // Exactly one of the two continue areas shows, whichever way the level stands.
    EXPECT_EQ(Object("Card/Buttons/NextAds")->activeSelf(), unlocked);
    EXPECT_EQ(Object("Card/Buttons/Next")->activeSelf(), !unlocked);
    // The next Make overwrites hud_, so a view left alive here would stay in the scene beside the
    // new one.
    Engine::Object::DestroyImmediate(hud_);
  }
  level3 = saved;
}

TEST_F(ResultView, TheExtraCoinsPayTwiceTheLevelsCoinsOnTopOnce) {
  DataLevel& level3 = DataGame::GetLevelData(2, false);
  const DataLevel saved = level3;
  level3.Unlock();
  DataGame::SetResourceCoin(1000);  // the level end has paid its 100 already
  Make();
  // Twice the 100 of CoinReward. Those 100 count as already paid, so the balance goes from 1000 to
  // 1200, not 1300.
  EXPECT_EQ(Said("Card/Buttons/NextAds/Reward/Caption/Text"), "+200");
  auto owned = std::make_unique<HeldAdverts>();
  // Taken before ownership moves to the SDK. The pointer must not be used once the manager has
  // been replaced with null further down.
  HeldAdverts* adverts = owned.get();
  Vantor::VantorAdsSdk::SetAdsManager(std::move(owned));
  Find<Engine::UI::Button>("Card/Buttons/NextAds/Reward")->onClick().Invoke();
  adverts->End(true);
  Vantor::VantorAdsSdk::SetAdsManager(nullptr);
  EXPECT_EQ(DataGame::ResourceCoin(), 1200);
  EXPECT_FALSE(Object("Card/Buttons/NextAds/Reward")->activeSelf()) << "taken once";

  Engine::Object::DestroyImmediate(hud_);
  // Twice nothing is nothing, so the offer is hidden even though level 3 is still unlocked.
  GameResult::StarCount = 0;
  GameResult::CoinReward = 0;
  GameResult::Available = true;
  Make();
  EXPECT_FALSE(Object("Card/Buttons/NextAds/Reward")->activeSelf()) << "nothing to double";
  level3 = saved;
}

TEST_F(ResultView, NextPlaysTheNextLevelAndAChallengeDayReadsAsADay) {
  // A leftover checkpoint, so the 0 expected below shows that Next clears it and the new level
  // begins at its start.
  DataGame::SetLevelCheckpointIndex(2);
  Make();
  Find<Engine::UI::Button>("Card/Buttons/Next")->onClick().Invoke();
  // Read straight after the press, before the scene changes, when a second press could still
  // arrive.
  EXPECT_FALSE(Find<Engine::UI::Button>("Card/Buttons/Next")->interactable()) << "one press";
  host_.StepSeconds(1.5f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), GameHelper::kGameScene);
  EXPECT_EQ(DataGame::LevelIndex(), 4);
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 0);

  DataGame::SetLevelChallenge(true);
  // Next moved the index on to 4, so it is set back; index 3 then reads as day 4, counted from one
  // as levels are.
  DataGame::SetLevelIndex(3);
  GameResult::Available = true;
  Make();
  EXPECT_EQ(Said("Card/Level"), "Day 4");
  DataGame::SetLevelChallenge(false);
}

TEST_F(ResultView, TheStarTotalCountsUpToTheFirstLockedLevel) {
  // Only the first two levels count: 3 + 2 = 5. Skipping just the locked level would give 8, and
  // ignoring locks would give 9.
  const int stars[] = {3, 2, 1, 3};
  const bool unlocked[] = {true, true, false, true};  // the fourth level's stars lie past a locked one
  DataLevel saved[4];
  for (int i = 0; i < 4; ++i) {
    DataLevel& level = DataGame::GetLevelData(i, false);
    saved[i] = level;
    // A blank record first, so neither an unlock nor stars from earlier use can enter the sum.
    level = DataLevel();
    if (unlocked[i]) level.Unlock();
    level.SetStarCount(stars[i]);
  }
  Make();
  // Three stars can be earned per level, so the total follows the number of levels.
  EXPECT_EQ(Said("Card/StarTotal/Text"), "5/" + std::to_string(3 * GameHelper::LevelCount()));
  for (int i = 0; i < 4; ++i) DataGame::GetLevelData(i, false) = saved[i];
}

}  // namespace
}  // namespace hud

namespace menu {
namespace {

// Uses the menu fixture, because the way back to the home view needs the whole scene with its
// UIMenu and not the result view alone.
struct ResultInMenu : MenuFixture {};

TEST_F(ResultInMenu, ItsMenuButtonLeadsBackToTheHomeView) {
  Game::GameResult::Available = true;
  Game::GameResult::StarCount = 1;
  LoadMenu();
  ASSERT_EQ(Find<Game::UIMenu>()->view(), Game::UIMenu::View::Result);
  // The views are checked without stepping a frame, so the switch has to happen within the click
  // itself.
  Object("Result/Card/Buttons/Menu")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  EXPECT_EQ(Find<Game::UIMenu>()->view(), Game::UIMenu::View::Normal);
  EXPECT_TRUE(Object("Normal")->activeInHierarchy());
  EXPECT_FALSE(Object("Result")->activeInHierarchy());
}

}  // namespace
}  // namespace menu
