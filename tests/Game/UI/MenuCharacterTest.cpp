// The menu's rider carousel over the shipped skins: what it lists, where it
// starts, what Try does, and what leaving the menu wears.
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UIMenuCharacter.h"
#include "ShopFixture.h"

namespace {

using Game::DataGame;
using Game::SkinEquip;
using Game::SkinType;
using Game::UIMenuCharacter;

// Builds the carousel under the shop fixture's canvas. Each test sets the launch count in DataGame
// before Make, since the entry it starts on depends on it, then steps the carousel and reads the
// outcome back from DataGame.
class MenuCharacter : public shop::ShopFixture {
 protected:
  UIMenuCharacter* Make() {
    Engine::GameObject* go =
        Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIMenuCharacter"), canvas->transform());
    // One frame lets the new carousel start before a test reads its list or index.
    host->Step(1);
    return go->GetComponent<UIMenuCharacter>();
  }
  void Leave(UIMenuCharacter* carousel) {
    // Destroying the carousel stands for leaving the menu; whatever skin that puts on is read from
    // DataGame afterwards.
    Engine::Object::DestroyImmediate(carousel->gameObject());
    host->Step(1);
  }
  static bool TryShown(UIMenuCharacter* carousel) {
    return carousel->transform()->Find("Try")->gameObject()->activeSelf();
  }
  static int SkinCount() {
    int n = 0;
    // Summed from the factory, so the expected length follows the catalogue when skins are added.
    for (SkinType type : {SkinType::Premium, SkinType::Rescue, SkinType::Coin})
      n += static_cast<int>(Game::SkinFactory::GetSkinConfigs(type)->size());
    return n;
  }
};

TEST_F(MenuCharacter, ListsTheWornSkinFirstThenEveryOtherInOrder) {
  // Coin 3 comes from the middle of the last group, so a list that merely kept catalogue order
  // would not have it at the front.
  DataGame::GetSkinData(SkinType::Coin, 3).Unlock();
  DataGame::SetSkinCurrent(SkinEquip(SkinType::Coin, 3));
  DataGame::SetGameOpenTimeCount(1);
  UIMenuCharacter* carousel = Make();
  const auto& skins = carousel->Skins();
  ASSERT_EQ(static_cast<int>(skins.size()), SkinCount()) << "every skin once";
  EXPECT_TRUE(skins[0].IsEqual(SkinEquip(SkinType::Coin, 3)));
  EXPECT_TRUE(skins[1].IsEqual(SkinEquip(SkinType::Premium, 0)));
  EXPECT_TRUE(skins.back().IsEqual(SkinEquip(SkinType::Coin, 7)));
  for (const SkinEquip& s : std::vector<SkinEquip>(skins.begin() + 1, skins.end()))
    EXPECT_FALSE(s.IsEqual(skins[0])) << "the worn skin is not listed twice";
  EXPECT_EQ(carousel->Index(), 0) << "the first launch starts on the worn skin";
  EXPECT_FALSE(TryShown(carousel));
  // Both ends wrap.
  carousel->Previous();
  // One step back from index 0 lands on the last entry; the two steps forward below then pass 0
  // and end on 1.
  EXPECT_EQ(carousel->Index(), SkinCount() - 1);
  EXPECT_TRUE(TryShown(carousel)) << "a locked skin can be tried";
  host->StepSeconds(0.5f);
  Shot("carousel");
  carousel->Next();
  carousel->Next();
  EXPECT_EQ(carousel->Index(), 1);
  EXPECT_FALSE(TryShown(carousel)) << "Premium 0 is owned";
}

TEST_F(MenuCharacter, LaterLaunchesStartOnASkinNotOwned) {
  DataGame::SetGameOpenTimeCount(2);
  // Ten fresh carousels, so the check does not rest on a single choice of start. Leaving on a
  // locked skin changes nothing, so every round begins from the same data.
  for (int round = 0; round < 10; ++round) {
    UIMenuCharacter* carousel = Make();
    EXPECT_FALSE(DataGame::GetSkinData(carousel->Shown()).IsUnlocked()) << carousel->Shown().ToString();
    EXPECT_TRUE(TryShown(carousel));
    Leave(carousel);
  }
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 0))) << "leaving on a locked skin wears nothing";
}

TEST_F(MenuCharacter, LeavingTheMenuWearsTheOwnedSkinShown) {
  DataGame::SetGameOpenTimeCount(1);
  DataGame::GetSkinData(SkinType::Rescue, 2).Unlock();
  UIMenuCharacter* carousel = Make();
  while (!carousel->Shown().IsEqual(SkinEquip(SkinType::Rescue, 2))) carousel->Next();
  Leave(carousel);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Rescue, 2)));
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Rescue, 2)));

  // Resting on the worn skin keeps whatever is worn by then, a trial from the shop included.
  carousel = Make();
  // Changed while the carousel rests on Rescue 2. Leaving must not put Rescue 2 back over Premium
  // 5, and SkinLast still names Rescue 2.
  DataGame::SetSkinCurrent(SkinEquip(SkinType::Premium, 5));
  Leave(carousel);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 5)));
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Rescue, 2)));
}

TEST_F(MenuCharacter, TryingWearsTheSkinForTheFurthestLevel) {
  DataGame::SetGameOpenTimeCount(1);
  // Indexes count from zero, so the furthest level unlocked here is index 2, which the trial has
  // to select.
  DataGame::GetLevelData(1, false).Unlock();
  DataGame::GetLevelData(2, false).Unlock();
  UIMenuCharacter* carousel = Make();
  carousel->Next();
  carousel->Next();
  const SkinEquip shown = carousel->Shown();
  ASSERT_FALSE(DataGame::GetSkinData(shown).IsUnlocked());
  // The reward callback is called directly, refused first, so the same carousel shows both
  // outcomes.
  carousel->Try_OnReward(false);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 0))) << "no reward, no trial";
  carousel->Try_OnReward(true);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(shown));
  // A trial changes only the current skin; the last skin stays the one worn before it.
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Premium, 0)));
  EXPECT_EQ(DataGame::LevelIndex(), 2);
  EXPECT_FALSE(DataGame::LevelChallenge());
  EXPECT_FALSE(TryShown(carousel)) << "now worn";
}

}  // namespace
