// The lucky spin in the shipped menu scene: the prize is the slot two after
// the chosen sector and sits under the pointer, the spin buttons follow the
// free spin's cooldown on the game's clock, and the wheel's skins are ones the
// player does not own.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Platform/DateTime.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UILuckySpin.h"
#include "Game/UI/UILuckySpinButtons.h"
#include "Game/UI/UILuckySpinWheel.h"
#include "Game/UI/UITextTimeCountdownHMS.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace {

using namespace Game;

struct LuckySpin : menu::MenuFixture {
  ~LuckySpin() override { Engine::DateTime::SetClockOffset(0.0); }
  UILuckySpinWheel* Open() {
    LoadMenu();
    PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupLuckySpin"));
    host_.Step();
    return Engine::GameObject::FindObjectOfType<UILuckySpinWheel>();
  }
  template <class T>
  void Click() {
    Engine::GameObject::FindObjectOfType<T>(true)->Button()->onClick().Invoke();
  }
};

TEST(LuckySpinWheel, ThePrizeIsTheSlotTwoAfterTheSectorWrapping) {
  constexpr int n = 8;
  for (int s = 0; s < n; ++s) {
    SCOPED_TRACE(s);
    // Where the wheel comes to rest for sector s: five turns and the sector, turned back.
    const float resting = std::fmod(-(360.0f / n * static_cast<float>(s) + 1800.0f), 360.0f);
    EXPECT_EQ(UILuckySpinWheel::PrizeSlot(resting, n), (s + 2) % n);
  }
}

TEST(Countdown, HoursMinutesAndSecondsRoundUp) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{59.5f, "00:01:00"}, {-1.0f, "00:00:00"}, {-0.2f, "00:00:00"}, {0.0f, "00:00:01"},
               {3599.0f, "01:00:00"}, {86399.5f, "24:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(UITextTimeCountdownHMS::Display(c.seconds), c.shown) << c.seconds;
}

TEST_F(LuckySpin, TheFreeSpinLandsUnderThePointerPaysAndStartsTheCooldown) {
  UILuckySpinWheel* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  auto* free = Find<UILuckySpinButtonFree>();
  ASSERT_TRUE(free->Available()) << "a fresh install has its free spin";
  EXPECT_FALSE(Engine::GameObject::FindObjectOfType<UILuckySpinButtonCoin>(true)->gameObject()->activeSelf());
  const int coins = DataGame::ResourceCoin();
  Click<UILuckySpinButtonFree>();
  EXPECT_TRUE(wheel->IsPlaying());
  EXPECT_FALSE(Engine::GameObject::FindObjectOfType<PFramework::Runtime::PopupBehaviour>()->AllowClose())
      << "no closing while the wheel turns";
  host_.StepSeconds(UILuckySpinWheel::kSpinSeconds + 0.5f);
  ASSERT_FALSE(wheel->IsPlaying());

  const int prize = UILuckySpinWheel::PrizeSlot(wheel->RestingAngle(), static_cast<int>(wheel->Slots().size()));
  // The awarded slot's picture is the highest on the wheel: right under the pointer.
  Engine::Transform* items = wheel->transform()->Find("Disc/Items");
  float top = -1e9f;
  int highest = -1;
  for (int i = 0; i < items->childCount(); ++i) {
    const float y = items->GetChild(i)->GetChild(0)->position().y;
    if (y > top) {
      top = y;
      highest = i;
    }
  }
  EXPECT_EQ(highest, prize);
  const UILuckySpinItemConfig& won = wheel->Slots()[static_cast<size_t>(prize)];
  if (!won.IsSkin()) {
    EXPECT_EQ(DataGame::ResourceCoin(), coins + won.Value());
  }

  EXPECT_NEAR(UILuckySpin::TimeRemain(), static_cast<float>(GameFactory::LuckySpinResetTime()), 10.0f);
  EXPECT_FALSE(free->Available());
  EXPECT_TRUE(Engine::GameObject::FindObjectOfType<UILuckySpinButtonCoin>(true)->gameObject()->activeSelf())
      << "while the free spin cools down, coins and adverts spin";
  // The cooldown over, on the game's clock: the free spin is back.
  Engine::DateTime::SetClockOffset(GameFactory::LuckySpinResetTime() + 1.0);
  free->Refresh();
  EXPECT_TRUE(free->Available());
}

TEST_F(LuckySpin, TheCoinSpinWithoutTheCoinsSpendsNothing) {
  DataGame::SetLuckySpinTime(Engine::DateTime::UtcNow());  // the free spin used
  UILuckySpinWheel* wheel = Open();
  DataGame::SetResourceCoin(9999);
  Click<UILuckySpinButtonCoin>();
  EXPECT_FALSE(wheel->IsPlaying());
  EXPECT_EQ(DataGame::ResourceCoin(), 9999);
  DataGame::SetResourceCoin(10000);
  Click<UILuckySpinButtonCoin>();
  EXPECT_TRUE(wheel->IsPlaying());
  EXPECT_EQ(DataGame::ResourceCoin(), 0);
}

TEST_F(LuckySpin, TheWheelOffersOnlySkinsNotOwnedAndCoinsWhenAKindRunsOut) {
  // Own every Coin skin: its slot pays 500 coins instead.
  if (const auto* coinSkins = SkinFactory::GetSkinConfigs(SkinType::Coin))
    for (size_t id = 0; id < coinSkins->size(); ++id) DataGame::GetSkinData(SkinType::Coin, static_cast<int>(id)).Unlock();
  UILuckySpinWheel* wheel = Open();
  int skins = 0, fallback = 0;
  for (const UILuckySpinItemConfig& slot : wheel->Slots()) {
    if (slot.IsSkin()) {
      ++skins;
      EXPECT_NE(slot.GetSkinType(), SkinType::Coin);
      EXPECT_FALSE(DataGame::GetSkinData(slot.GetSkinType(), slot.Value()).IsUnlocked());
    }
    if (!slot.IsSkin() && slot.Value() == UILuckySpinWheel::kFallbackCoins) ++fallback;
  }
  EXPECT_EQ(skins, 2) << "a Rescue and a Premium skin";
  EXPECT_GE(fallback, 1);
  EXPECT_EQ(DataGame::LuckySpinSkins().size(), 3u) << "the wheel's skins are kept for the next opening";
}

}  // namespace
