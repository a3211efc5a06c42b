// The game's advert entry points in the real headless engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/UI/Button.h"
#include "Game/Ads/AdsHelper.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/Types/GameTypes.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace {

using Game::AdsInterstitialPlacement;
using Game::AdsRewardPlacement;

// Checks the lower-case names of advert placements and what callers get when the advert SDK is
// shut down. Both no-advert tests start a HeadlessHost, shut the SDK down, make a request and
// expect the answer inside that same call, with no frame stepped afterwards. A reward request
// answers false, while an interstitial request still reports that it closed, so the caller's flow
// can go on.
TEST(AdsPlacementNames, AreTheLowerCaseNames) {
  const std::vector<std::pair<AdsRewardPlacement, std::string>> rewards = {
      {AdsRewardPlacement::Unset, "unset"},
      {AdsRewardPlacement::Level_Fail, "level_fail"},
      {AdsRewardPlacement::Level_Result_Double_Coin, "level_result_double_coin"},
      {AdsRewardPlacement::Home_Try_Skin, "home_try_skin"},
      {AdsRewardPlacement::Lucky_Chest_Open, "lucky_chest_open"},
      {AdsRewardPlacement::Shop_Try_Skin, "shop_try_skin"},
      {AdsRewardPlacement::Shop_Get_Coin, "shop_get_coin"},
      {AdsRewardPlacement::Shop_Get_Skin, "shop_get_skin"},
      {AdsRewardPlacement::Coin_Claim_x2, "coin_claim_x2"},
      {AdsRewardPlacement::Rescue_Get_Skin, "rescue_get_skin"},
      {AdsRewardPlacement::Gift_Refresh, "gift_refresh"},
      {AdsRewardPlacement::Spin_Get, "spin_get"},
  };
  // Only the case changes; underscores and digits stay, so Coin_Claim_x2 gives coin_claim_x2.
  for (const auto& [placement, name] : rewards) EXPECT_EQ(Game::ToLowerName(placement), name);
  EXPECT_EQ(Game::ToLowerName(AdsInterstitialPlacement::Level_Complete), "level_complete");
  EXPECT_EQ(Game::ToLowerName(AdsInterstitialPlacement::Level_Revive), "level_revive");
  EXPECT_EQ(Game::ToLowerName(AdsInterstitialPlacement::Level_Result), "level_result");
  // A value no placement has (a typo in a template) still reaches the log as something.
  EXPECT_EQ(Game::ToLowerName(static_cast<AdsRewardPlacement>(999)), "999");
}

TEST(AdsHelperWithoutAdverts, RewardAnswersFalseWithTheToastAndInterstitialClosesAtOnce) {
  Engine::HeadlessHost host;
  Vantor::VantorAdsSdk::Shutdown();
  Game::RegisterGameTypes();
  Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));

  // Optional, so that a callback that never ran (empty) can be told from one that answered false.
  std::optional<bool> rewarded;
  Game::AdsHelper::ShowReward([&](bool ok) { rewarded = ok; }, AdsRewardPlacement::Shop_Get_Coin);
  EXPECT_EQ(rewarded, false);
  Game::UINotificationText* toast = Engine::GameObject::FindObjectOfType<Game::UINotificationText>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), Game::AdsHelper::kNoAdsToast);

  int closed = 0;
  // The return value says that nothing was shown, yet the callback must still run, and exactly
  // once: none would leave the caller waiting, two would continue its flow twice.
  EXPECT_FALSE(Game::AdsHelper::ShowInterstitial([&] { ++closed; }, AdsInterstitialPlacement::Level_Complete));
  EXPECT_EQ(closed, 1);
}

TEST(UIButtonRewardAdsWithoutAdverts, ClickAnswersFalseAndTheButtonWorksAgain) {
  Engine::HeadlessHost host;
  Game::RegisterGameTypes();
  Vantor::VantorAdsSdk::Shutdown();
  Engine::GameObject* go = Engine::GameObject::Create("Reward");
  auto* button = go->AddComponent<Engine::UI::Button>();
  auto* reward = go->AddComponent<Game::UIButtonRewardAds>();
  reward->SetPlacement(AdsRewardPlacement::Level_Fail);
  std::vector<bool> results;
  // Collects every answer, so a second callback for one click would show up as an extra element.
  reward->OnReward().Add([&](bool ok) { results.push_back(ok); });
  host.Step();

  button->onClick().Invoke();
  EXPECT_EQ(results, std::vector<bool>{false});
  // The button is disabled while an advert is up, so the failing path has to enable it again or
  // the player could not retry.
  EXPECT_TRUE(button->interactable());
}

}  // namespace
