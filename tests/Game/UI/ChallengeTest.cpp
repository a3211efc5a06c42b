// The daily challenges in the shipped menu scene: day k opens k unlock periods
// after the first launch on the game's clock, an opened day stays open when the
// clock goes back, only the next day counts down, and the star milestones pay
// once each (coins when a skin prize finds no skin left).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UIButtonNextLevel.h"
#include "Game/UI/UIChallenge.h"
#include "Game/UI/UIChallengeItem.h"
#include "Game/UI/UIChallengeMilestone.h"
#include "Game/UI/UIChallengeMilestonePrize.h"
#include "Game/UI/UIGetCoinx2.h"
#include "Game/UI/UIMenu.h"
#include "Game/UI/UIResult.h"
#include "Game/UI/UITextTimeCountdownHMS.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace {

using namespace Game;

// Seconds in a day. The first test asserts that the catalogue's unlock period equals it, so the
// clock offsets below can be written as multiples of whole days.
constexpr double kDay = 86400.0;

// The tests move the game's clock and drive the real popup. Days are counted from 0 in the data
// and in Items(), so row 0 is the one labelled "Day 1".
struct Challenge : menu::MenuFixture {
  // The clock offset is process-wide. Left in place, it would shift the time for whichever test
  // runs next.
  ~Challenge() override { Engine::DateTime::SetClockOffset(0.0); }

  // Loads the menu afresh and gives the popup one frame to fill its rows. A test that wants days
  // to have passed must call GameFirstOpenTime() itself before it sets the offset. Otherwise the
  // call in here would record the launch at the moved clock, and only the first day would be open.
  Engine::Transform* Open() {
    LoadMenu();
    (void)DataGame::GameFirstOpenTime();  // the first launch is now, before any clock is moved
    auto* popup = PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupChallenge"));
    host_.Step();
    return popup ? popup->transform() : nullptr;
  }
  void Close(Engine::Transform* popup) {
    // The step gives the destroy a frame to take effect, so that lookups after the next Open() do
    // not meet the old popup.
    Engine::GameObject::Destroy(popup->gameObject());
    host_.Step();
  }
  static std::vector<Engine::Transform*> Items(Engine::Transform* popup) {
    std::vector<Engine::Transform*> items;
    Engine::Transform* content = popup->Find("Card/List/Viewport/Content");
    for (int i = 0; i < content->childCount(); ++i) items.push_back(content->GetChild(i));
    return items;
  }
  // Reads the part's own active flag. Find is not checked, so the path must exist in the row.
  static bool Shown(Engine::Transform* item, const char* part) { return item->Find(part)->gameObject()->activeSelf(); }
  // What a day's row offers: "play", "replay", "countdown" (locked, counting) or "locked".
  static std::string State(Engine::Transform* item) {
    // The order decides when several parts are active: "NewChallenge" wins over "Challenge", and
    // the countdown is looked at last.
    if (Shown(item, "NewChallenge")) return "play";
    if (Shown(item, "Challenge")) return "replay";
    return Shown(item, "Countdown") ? "countdown" : "locked";
  }
  static std::vector<std::string> States(Engine::Transform* popup) {
    std::vector<std::string> states;
    for (Engine::Transform* item : Items(popup)) states.push_back(State(item));
    return states;
  }
  static float CountdownLeft(Engine::Transform* item) {
    // Seconds left on the row's timer, meaningful only for a row whose State is "countdown".
    return item->Find("Countdown/Time")->gameObject()->GetComponent<UITextTimeCountdownHMS>()->TimeRemain();
  }
  static std::vector<UIChallengeMilestonePrize*> Prizes() {
    std::vector<UIChallengeMilestonePrize*> prizes;
    // Searches below the canvas instead of the popup. The tests use the position in this list as
    // the index into Configs() and into the stored prizes.
    Engine::GameObject::Find("MenuCanvas")->GetComponentsInChildren(prizes, true);
    return prizes;
  }
  // Writes a finished challenge day straight into the game's data. The tests call it before
  // Open(), so the rows and milestones are built from these stars.
  static void Stars(int day, int stars) {
    DataLevel& level = DataGame::GetLevelData(day, true);
    level.Complete();
    level.SetStarCount(stars);
  }
};

TEST_F(Challenge, DaysOpenOnePeriodApartAfterTheFirstLaunchAndOnlyTheNextCountsDown) {
  ASSERT_EQ(GameFactory::LevelChallengeUnlockTime(), kDay);
  ASSERT_EQ(GameFactory::LevelChallengePrefabs().size(), 7u);
  using V = std::vector<std::string>;
  const std::string P = "play", C = "countdown", L = "locked";
  // Row k opens k days after the launch. At 2.5 days rows 0 to 2 have opened, and row 3 is due at
  // 3 days, which leaves half a day on its countdown. From 6 days on all seven are open and
  // nextLeft goes unread.
  struct Case {
    double clock;  // seconds after the first launch
    V states;
    double nextLeft;  // on the counting day
  } cases[] = {
      {0.0, {P, C, L, L, L, L, L}, kDay},
      {kDay - 5.0, {P, C, L, L, L, L, L}, 5.0},
      {2.5 * kDay, {P, P, P, C, L, L, L}, 0.5 * kDay},
      {6.0 * kDay, {P, P, P, P, P, P, P}, 0.0},
      {400.0 * kDay, {P, P, P, P, P, P, P}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    // Each case starts as a fresh install. Openings are stored, so without the deletes a case
    // could pass on days opened by the one before it.
    DataGame::Delete();
    PFramework::Runtime::PDataMain::Delete();
    // The launch must be recorded at offset 0 and the clock moved only afterwards, because the
    // case's days are counted from that launch.
    Engine::DateTime::SetClockOffset(0.0);
    (void)DataGame::GameFirstOpenTime();
    Engine::DateTime::SetClockOffset(c.clock);
    Engine::Transform* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(States(popup), c.states);
    for (Engine::Transform* item : Items(popup)) {
      if (State(item) != C) continue;
      // The real clock keeps running while the menu loads, hence the two seconds of tolerance.
      EXPECT_NEAR(CountdownLeft(item), c.nextLeft, 2.0);
    }
    EXPECT_EQ(Items(popup)[0]->Find("Day")->gameObject()->GetComponent<Engine::UI::Text>()->text(), "Day 1");
    EXPECT_EQ(Items(popup)[6]->Find("Day")->gameObject()->GetComponent<Engine::UI::Text>()->text(), "Day 7");
    Close(popup);
  }
}

TEST_F(Challenge, AnOpenedDayStaysOpenWhenTheClockGoesBack) {
  (void)DataGame::GameFirstOpenTime();
  // Exactly three days on, row 3 has just come due, so rows 0 to 3 are open.
  Engine::DateTime::SetClockOffset(3.0 * kDay);
  Engine::Transform* popup = Open();
  EXPECT_EQ(States(popup)[3], "play");
  Close(popup);
  EXPECT_TRUE(DataGame::GetLevelData(3, true).IsUnlocked()) << "the opening is stored";

  // The first value returns to the launch time, the second to ten days before it. By the clock
  // alone rows 1 to 3 would be locked again, so only the stored openings can keep them at "play".
  for (double back : {0.0, -10.0 * kDay}) {
    SCOPED_TRACE(back);
    Engine::DateTime::SetClockOffset(back);
    popup = Open();
    const std::vector<std::string> states = States(popup);
    EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 4), std::vector<std::string>(4, "play"));
    EXPECT_EQ(states[4], "countdown");
    EXPECT_GE(CountdownLeft(Items(popup)[4]), 0.0f) << "never a negative count";
    Close(popup);
  }
}

TEST_F(Challenge, ADayWhoseTimeComesWhileTheListIsOpenOpensWhenItsCountdownEnds) {
  (void)DataGame::GameFirstOpenTime();
  // One and a half seconds before row 1 is due, so its countdown can run out while the popup stays
  // open.
  Engine::DateTime::SetClockOffset(kDay - 1.5);
  Engine::Transform* popup = Open();
  ASSERT_EQ(State(Items(popup)[1]), "countdown");
  Engine::DateTime::SetClockOffset(kDay + 2.0);  // the wall clock moves on with the frames
  // Three seconds of frames outlast the 1.5 left on the countdown, and the clock already stands
  // past the due time when it ends.
  host_.StepSeconds(3.0f);
  EXPECT_EQ(State(Items(popup)[1]), "play");
  EXPECT_TRUE(DataGame::GetLevelData(1, true).IsUnlocked());
  EXPECT_EQ(State(Items(popup)[2]), "countdown") << "the next day takes over the countdown";
  // Row 2 is due at two days and the clock stands at one day and two seconds, so just under a day
  // is left.
  EXPECT_NEAR(CountdownLeft(Items(popup)[2]), kDay, 120.0);  // the real clock runs on meanwhile: slow under sanitizers
}

TEST_F(Challenge, AFinishedDayShowsItsStarsAndReplaysAndAnOpenDayPlaysItsChallengeLevel) {
  (void)DataGame::GameFirstOpenTime();
  // Ten seconds into the second day: rows 0 and 1 are open, one of them finished below and the
  // other still to play.
  Engine::DateTime::SetClockOffset(1.0 * kDay + 10.0);
  Stars(0, 2);
  Engine::Transform* popup = Open();
  Engine::Transform* first = Items(popup)[0];
  EXPECT_EQ(State(first), "replay");
  const auto* on = Engine::AssetDatabase::Load<Engine::Sprite>("StarOn");
  // Two stars were stored, so Star0 and Star1 must carry the lit sprite and Star2 must not.
  // Sprites are compared by pointer, which relies on the database handing out the same asset each
  // time.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(first->Find("Stars/Star" + std::to_string(i))->gameObject()->GetComponent<Engine::UI::Image>()->sprite() == on,
              i < 2)
        << i;

  Items(popup)[1]->Find("NewChallenge")->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  EXPECT_TRUE(DataGame::LevelChallenge());
  EXPECT_EQ(DataGame::LevelIndex(), 1);
}

TEST_F(Challenge, MilestonesReachedByTheStarsAreClaimedOnceForTheirCoins) {
  Stars(0, 3);
  Stars(1, 3);
  Stars(2, 3);  // 9 stars: the first two milestones reached
  Engine::Transform* popup = Open();
  const std::vector<UIChallengeMilestonePrizeConfig>& configs =
      popup->gameObject()->GetComponentInChildren<UIChallengeMilestone>()->Configs();
  std::vector<UIChallengeMilestonePrize*> prizes = Prizes();
  ASSERT_EQ(prizes.size(), configs.size());
  // Compared with each milestone's own star threshold, so the check follows the configured values.
  for (size_t i = 0; i < prizes.size(); ++i) EXPECT_EQ(prizes[i]->CanClaim(), configs[i].Star() <= 9) << i;

  // The coin sums below hold only if the first prize pays coins, not a skin.
  ASSERT_FALSE(configs[0].IsSkin());
  const int coins = DataGame::ResourceCoin();
  prizes[0]->Claim();
  host_.Step();
  EXPECT_EQ(DataGame::ResourceCoin(), coins + configs[0].Value());
  EXPECT_NE(Engine::GameObject::FindObjectOfType<UIGetCoinx2>(), nullptr) << "the coin popup shows the prize";
  EXPECT_FALSE(prizes[0]->CanClaim());
  // Called directly although CanClaim() is now false: the claim itself has to refuse, not just the
  // button.
  prizes[0]->Claim();
  EXPECT_EQ(DataGame::ResourceCoin(), coins + configs[0].Value()) << "paid once";

  Close(popup);
  popup = Open();
  // The earlier pointers belonged to the closed popup, so the prizes must be fetched again.
  prizes = Prizes();
  EXPECT_FALSE(prizes[0]->CanClaim()) << "the claim is stored";
  EXPECT_TRUE(prizes[1]->CanClaim());
}

TEST_F(Challenge, ASkinMilestoneGivesASkinNotOwnedOrItsCoinsWhenNoneIsLeft) {
  // Seven days of three stars give 21, enough for both skin prizes used below.
  for (int day = 0; day < 7; ++day) Stars(day, 3);
  // The order matters: false runs first, since unlocking every skin is kept in the data for the
  // second pass.
  for (bool allOwned : {false, true}) {
    SCOPED_TRACE(allOwned);
    if (allOwned)
      for (SkinType type : {SkinType::Coin, SkinType::Rescue, SkinType::Premium}) GameHelper::UnlockSkins(type);
    Engine::Transform* popup = Open();
    const std::vector<UIChallengeMilestonePrizeConfig>& configs =
        popup->gameObject()->GetComponentInChildren<UIChallengeMilestone>()->Configs();
    // The first pass uses up prize 1, and its claim is stored, so the second pass needs another
    // skin prize, number 3.
    const size_t skinPrize = allOwned ? 3 : 1;
    ASSERT_TRUE(configs[skinPrize].IsSkin());
    const int coins = DataGame::ResourceCoin();
    // Noted before the claim, to show afterwards that the worn skin has changed.
    const std::string worn = DataGame::SkinCurrent().ToString();
    Prizes()[skinPrize]->Claim();
    host_.Step();
    EXPECT_TRUE(DataGame::GetLevelChallengePrize(static_cast<int>(skinPrize)).IsClaimed());
    if (allOwned) {
      EXPECT_EQ(DataGame::ResourceCoin(), coins + configs[skinPrize].Value());
    } else {
      EXPECT_EQ(DataGame::ResourceCoin(), coins);
      EXPECT_NE(DataGame::SkinCurrent().ToString(), worn) << "the new skin is worn";
      EXPECT_TRUE(DataGame::GetSkinData(DataGame::SkinCurrent()).IsUnlocked());
    }
    Close(popup);
  }
}

TEST_F(Challenge, NextAfterAChallengeDayOpensTheChallengeList) {
  LoadMenu();
  // Set before the result is shown, so that the next button treats the win as a challenge day.
  DataGame::SetLevelChallenge(true);
  UIResult::SampleWin();
  Find<UIMenu>()->ShowResult();
  host_.Step();
  Engine::GameObject::FindObjectOfType<UIButtonNextLevel>()->Button()->onClick().Invoke();
  host_.StepSeconds(1.0f);
  EXPECT_NE(Find<UIChallenge>(), nullptr);
  // The flag lives in the game's shared data, so it is put back for later tests.
  DataGame::SetLevelChallenge(false);
}

}  // namespace
