// The placement policy over the real back-end: pacing stages, the gap a
// rewarded advert restarts, remove-ads, free adverts, the block list, the
// app-open rules and the banner's start threshold.
#include <optional>

#include "AdsFixture.h"
#include "Engine/Core/Application.h"
#include "VantorSdk/Ads/VantorAppOpenManager.h"

namespace ads {
namespace {

using Vantor::VantorAdsSdk;

// Checks when the placement policy lets an advert through to the real back-end. A test starts the
// adverts, sets the install age, the time of the last advert, a flag or the remote settings, and
// then looks at whether an advert is on screen and what the callback said. Install age and
// last-advert time are static values that can be moved by hand, which spares the pacing table long
// waits. Remote settings are assigned as text and then decoded with DecodeData.
class VantorAdsSdkTest : public AdsFixture {
 protected:
  // Asks for an interstitial; when one shows, the player closes it.
  bool Interstitial(std::string_view placement = "level_complete") {
    // The callback holds a reference to this local. Dismiss waits long enough for it to run, and
    // for a refused advert it must have run by the time the call returns.
    int closed = 0;
    const bool shown = VantorAdsSdk::ShowInterstitial([&] { ++closed; }, placement);
    // Read before Dismiss takes the advert away, so that it can be compared with the return value.
    const bool layer = Showing() != nullptr;
    if (layer) Dismiss();
    EXPECT_EQ(closed, 1) << "the callback runs exactly once";
    EXPECT_EQ(shown, layer);
    return shown;
  }
};

// One row of the pacing table: the install age selects the stage, and the time since the last
// advert is held against that stage's gap.
struct PacingCase {
  float sinceInstall;  // seconds since the first launch
  float sinceLastAd;   // seconds since the last full-screen advert
  bool shows;
};

TEST_F(VantorAdsSdkTest, InterstitialsFollowTheFirstMinuteAndTheStageGaps) {
  StartAds();
  const PacingCase cases[] = {
      {30, 1000, false},  // the first minute after installing
      {59, 1000, false},
      {100, 39, false},   // 40 s apart until 300 s
      {100, 41, true},
      {299, 39, false},
      {400, 21, false},   // then 22 s
      {400, 23, true},
  };
  for (const PacingCase& c : cases) {
    SetSecondsSinceInstall(c.sinceInstall);
    // Set anew for each row, because an advert shown in an earlier row has moved it.
    VantorAdsSdk::s_lastTimeShowInter = Now() - c.sinceLastAd;
    EXPECT_EQ(Interstitial(), c.shows) << c.sinceInstall << " s after installing, " << c.sinceLastAd
                                       << " s after the last advert";
  }
}

TEST_F(VantorAdsSdkTest, TheFirstInterstitialOfAProcessWaitsOutOneGap) {
  StartAds();
  EXPECT_FALSE(Interstitial());
  // The fixture's install age of 1000 s falls in the 22 s stage. Together with the half second in
  // StartAds this passes the gap, which runs from the start although no advert has shown yet.
  host.StepSeconds(22.0f);
  EXPECT_TRUE(Interstitial());
  EXPECT_FALSE(Interstitial()) << "closing restarts the gap";
}

TEST_F(VantorAdsSdkTest, ARewardedAdvertIgnoresPacingButRestartsTheGap) {
  StartAds();
  // Well past the 22 s gap, so pacing would not hold back an interstitial here.
  host.StepSeconds(30.0f);
  VantorAdsSdk::s_isRemoveAds = true;
  Vantor::RemoteConfig::CONFIG().blockAdsStr = "shop_get_coin";
  Vantor::RemoteConfig::CONFIG().DecodeData();
  std::optional<bool> rewarded;
  VantorAdsSdk::ShowRewarded([&](bool ok) { rewarded = ok; }, "shop_get_coin");
  ASSERT_NE(Showing(), nullptr) << "remove-ads and the block list leave rewarded adverts alone";
  host.StepSeconds(Engine::Ads::FullScreenAd::kRewardSeconds + 0.1f);
  Dismiss();
  EXPECT_EQ(rewarded, true);
  // Cleared so that the refusal below can come from pacing and not from remove-ads.
  VantorAdsSdk::s_isRemoveAds = false;
  host.StepSeconds(10.0f);
  EXPECT_FALSE(Interstitial()) << "10 s after a rewarded advert";
  // 10 s and 13 s make 23 s, past the 22 s gap.
  host.StepSeconds(13.0f);
  EXPECT_TRUE(Interstitial());
}

TEST_F(VantorAdsSdkTest, RemoveAdsStopsInterstitialsAndBannersOnly) {
  StartAds();
  host.StepSeconds(30.0f);
  VantorAdsSdk::SetRemoveAds(true);
  EXPECT_FALSE(Interstitial());
  // The query has to agree with what the request just did.
  EXPECT_FALSE(VantorAdsSdk::CheckNeedShowInterstitial());
  VantorAdsSdk::ShowBanner(Vantor::AdsViewPosition::BottomCenter);
  EXPECT_FALSE(Layer("Banner")->activeSelf());
  int done = 0;
  VantorAdsSdk::ShowAppOpen([&] { ++done; });
  EXPECT_NE(Showing(), nullptr) << "app-open adverts still show";
  Dismiss();
  EXPECT_EQ(done, 1);
}

TEST_F(VantorAdsSdkTest, FreeAdsSucceedAtOnceWithoutShowing) {
  StartAds();
  host.StepSeconds(30.0f);
  Vantor::VantorConfig::CONFIG()->freeAds = true;
  int closed = 0;
  EXPECT_TRUE(VantorAdsSdk::ShowInterstitial([&] { ++closed; }, "level_complete"));
  // No frame has been stepped, so the callback ran inside the call.
  EXPECT_EQ(closed, 1);
  std::optional<bool> rewarded;
  VantorAdsSdk::ShowRewarded([&](bool ok) { rewarded = ok; }, "spin_get");
  EXPECT_EQ(rewarded, true);
  VantorAdsSdk::ShowBanner(Vantor::AdsViewPosition::BottomCenter);
  EXPECT_FALSE(Layer("Banner")->activeSelf());
  EXPECT_EQ(Showing(), nullptr);
}

TEST_F(VantorAdsSdkTest, ABlockedPlacementLosesItsInterstitialOnly) {
  StartAds();
  host.StepSeconds(30.0f);
  // The spaces around the names are part of the test: they must not keep a placement from
  // matching.
  Vantor::RemoteConfig::CONFIG().blockAdsStr = " level_complete , level_revive";
  Vantor::RemoteConfig::CONFIG().DecodeData();
  EXPECT_FALSE(Interstitial("level_complete"));
  EXPECT_FALSE(Interstitial("level_revive"));
  // Kept for last, since an advert that shows restarts the gap and a later refusal would then
  // prove nothing about the block list.
  EXPECT_TRUE(Interstitial("level_result"));
}

TEST_F(VantorAdsSdkTest, ComingBackSoonAfterAnAdvertShowsNoAppOpenAdvert) {
  StartAds();
  host.StepSeconds(30.0f);
  ASSERT_TRUE(Interstitial());
  host.StepSeconds(20.0f);
  // Created just before the app is left, so it holds the lines of this return and not those of the
  // interstitial.
  LogLines log;
  // Pausing and resuming stands for the player leaving the app and coming back.
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(Showing(), nullptr);
  // The text stops at the decimal point because Dismiss adds a fraction of a second to the 20 s
  // stepped above.
  EXPECT_TRUE(log.Contains("AppOpen not show: Time diff to last interstitial show time is not enough 20."));
  host.StepSeconds(10.5f);
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  ASSERT_NE(Showing(), nullptr) << "30 s after the last advert";
  Dismiss();
}

TEST_F(VantorAdsSdkTest, AppOpenFirstActsOncePerProcessWhenThePacingAsksForIt) {
  // Decoded before StartAds, so the setting is in place when the manager is created.
  Vantor::RemoteConfig::CONFIG().adsConfigStr = R"({"showAppOpenFirst": true})";
  Vantor::RemoteConfig::CONFIG().DecodeData();
  StartAds();
  Vantor::VantorAppOpenManager* manager = Vantor::VantorAppOpenManager::INSTANCE.get();
  ASSERT_NE(manager, nullptr);
  manager->CheckShowAppOpenFirst();
  ASSERT_NE(Showing(), nullptr);
  Dismiss();
  // Longer than the 30 s an app-open advert needs after the last one, so the second refusal comes
  // from the once-per-process rule.
  host.StepSeconds(40.0f);
  manager->CheckShowAppOpenFirst();
  EXPECT_EQ(Showing(), nullptr);
}

TEST_F(VantorAdsSdkTest, BannersWaitForTheirStartThreshold) {
  Vantor::RemoteConfig::CONFIG().adsConfigStr = R"({"timeStartToShowBanner": 600})";
  Vantor::RemoteConfig::CONFIG().DecodeData();
  // Below the 600 s threshold set above; 601 s further down is just past it.
  SetSecondsSinceInstall(500.0f);
  StartAds();
  EXPECT_FALSE(VantorAdsSdk::IsBannerOKToShow());
  VantorAdsSdk::ShowBanner(Vantor::AdsViewPosition::BottomCenter);
  EXPECT_FALSE(Layer("Banner")->activeSelf());
  SetSecondsSinceInstall(601.0f);
  // The banner is asked for again, as the threshold is checked against the install age at the time
  // of the request.
  VantorAdsSdk::ShowBanner(Vantor::AdsViewPosition::BottomCenter);
  EXPECT_TRUE(Layer("Banner")->activeSelf());
  EXPECT_TRUE(VantorAdsSdk::isBannerLoaded());
}

}  // namespace
}  // namespace ads
