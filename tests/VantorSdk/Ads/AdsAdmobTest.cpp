// The advert back-end on the desktop advert network: consent first, one
// loaded advert per format, the load back-off, the single close-callback
// timer, show failures, the reward rule, revenue and the banner.
#include <filesystem>
#include <fstream>
#include <optional>

#include "AdsFixture.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/DataFolder.h"
#include "VantorSdk/Adjust/AdjustManager.h"
#include "VantorSdk/Ads/AdsAdmob.h"

namespace ads {
namespace {

using Engine::Ads::AdFormat;
using Engine::Ads::AdsNetwork;
using Vantor::AdsAdmob;

// Drives the advert back-end against the desktop advert network in stepped time. A test creates an
// AdsAdmob, lets its loads answer, asks for adverts and closes them with the fixture's helpers,
// then judges by the callbacks, the count of loads started and what is on screen. The fixture
// stores consent as given beforehand, so a test that needs another answer changes the preference
// before it creates the back-end.
const AdsAdmob::AdUnitIds kAllFormats{"banner", "interstitial", "rewarded", "app-open"};

class AdsAdmobTest : public AdsFixture {
 protected:
  // Half a second is enough for the first loads to answer. Tests that watch the start itself
  // create the back-end directly.
  std::unique_ptr<AdsAdmob> Start(AdsAdmob::AdUnitIds ids = kAllFormats) {
    auto admob = std::make_unique<AdsAdmob>(std::move(ids));
    host.StepSeconds(0.5f);
    return admob;
  }
};

TEST_F(AdsAdmobTest, LoadsEveryFormatOnceConsentIsGivenAndAnEmptyIdNever) {
  // The third id belongs to the rewarded format; left empty, it keeps that format from loading at
  // all.
  auto admob = Start({"banner", "interstitial", "", "app-open"});
  EXPECT_TRUE(admob->IsInterstitialReady());
  EXPECT_TRUE(admob->IsBannerReady());
  EXPECT_FALSE(admob->IsRewardedReady());
  EXPECT_EQ(AdsNetwork::LoadsStarted(AdFormat::Rewarded), 0);
  // An optional tells a callback that did not run from one that answered false. No frame is
  // stepped before the check, so the answer must come inside the call.
  std::optional<bool> rewarded;
  admob->ShowRewarded([&](bool ok) { rewarded = ok; });
  EXPECT_EQ(rewarded, false) << "answered at once";
  EXPECT_EQ(Showing(), nullptr);
}

TEST_F(AdsAdmobTest, DeclinedConsentLoadsNothingInThatProcess) {
  // Has to come before Start, as it replaces the consent the fixture stored.
  Engine::Preferences::SetInt(Engine::Ads::AdConsent::kPreferenceKey,
                              static_cast<int>(Engine::Ads::ConsentStatus::Declined));
  auto admob = Start();
  // Outlasts the 5 s and 10 s waits between load attempts, so a late retry would show up in the
  // counts.
  host.StepSeconds(20.0f);
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen, AdFormat::Banner})
    EXPECT_EQ(AdsNetwork::LoadsStarted(f), 0) << Engine::Ads::ToString(f);
  EXPECT_EQ(admob->GetBannerSize(), Engine::Vector2::zero());
}

TEST_F(AdsAdmobTest, WithoutAStoredAnswerTheFormAsksAndAnAcceptLoads) {
  Engine::Preferences::DeleteKey(Engine::Ads::AdConsent::kPreferenceKey);
  std::function<void(bool)> answer;
  // Keeps the form's callback instead of answering, so the test can look at the state while the
  // question is still open.
  Engine::Ads::AdConsent::SetFormPresenter([&](std::function<void(bool)> a) { answer = std::move(a); });
  auto admob = Start();
  ASSERT_TRUE(answer) << "the form was shown";
  EXPECT_FALSE(admob->IsInterstitialReady());
  answer(true);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(admob->IsInterstitialReady());
  EXPECT_EQ(Engine::Ads::AdConsent::status(), Engine::Ads::ConsentStatus::Obtained);
  // Withdrawn in the settings: what was loaded goes, and nothing loads again.
  Engine::Ads::AdConsent::SetConsent(false);
  // No frame has passed since the withdrawal: the loaded adverts stop counting as ready
  // immediately.
  EXPECT_FALSE(admob->IsInterstitialReady());
  EXPECT_FALSE(admob->IsBannerReady());
}

TEST_F(AdsAdmobTest, ThreeFailedLoadsBackOffFiveThenTenSecondsAndStop) {
  // An advert server that cannot be used: every load fails on the next frame.
  AdsNetwork::SetServer("http://127.0.0.1:9");
  // Created without Start, so that the clock below begins before any frame is stepped.
  auto admob = std::make_unique<AdsAdmob>(kAllFormats);
  const float start = Now();
  // Takes a time since the start and steps just the difference, so calls must go forward:
  // loadsAt(5.1f) after loadsAt(0.5f) steps 4.6 s.
  auto loadsAt = [&](float t) {
    host.StepSeconds(t - (Now() - start));
    return AdsNetwork::LoadsStarted(AdFormat::Interstitial);
  };
  EXPECT_EQ(loadsAt(0.5f), 1);
  EXPECT_EQ(loadsAt(5.1f), 1);
  // The waits add up: 5 s after the first failure comes the second load, and 10 s after that one
  // fails the third, a little past 15 s.
  EXPECT_EQ(loadsAt(5.6f), 2);
  EXPECT_EQ(loadsAt(15.2f), 2);
  EXPECT_EQ(loadsAt(15.8f), 3);
  EXPECT_EQ(loadsAt(60.0f), 3) << "no fourth load";
  EXPECT_FALSE(admob->IsInterstitialReady());
}

TEST_F(AdsAdmobTest, AnInterstitialPausesTheGameClosesAfterFiveSecondsAndIsReplaced) {
  auto admob = Start();
  Engine::Time::set_timeScale(1.0f);
  int closed = 0;
  admob->ShowInterstitial([&] { ++closed; });
  ASSERT_NE(Showing(), nullptr);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), Engine::Ads::FullScreenAd::kDuckedVolume);
  host.StepSeconds(4.5f);
  EXPECT_FALSE(Showing()->canClose()) << "no close button in the first 5 s";
  // Raises the click event directly, even though the advert cannot be closed yet; the advert has
  // to ignore it.
  PressClose();
  EXPECT_NE(Showing(), nullptr);
  EXPECT_TRUE(admob->IsInterstitialReady()) << "a shown advert counts as ready until it is replaced";
  // Taken while the advert is up, so the one extra load counted later belongs to its closing and
  // not to its showing.
  const int loads = AdsNetwork::LoadsStarted(AdFormat::Interstitial);
  // Brings the advert to 5.1 s, just past the point where it may be closed.
  host.StepSeconds(0.6f);
  PressClose();
  EXPECT_EQ(Showing(), nullptr);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(Engine::AudioListener::volume(), 1.0f);
  // Half of the 0.1 s delay; the next step passes it.
  host.StepSeconds(0.05f);
  EXPECT_EQ(closed, 0) << "the callback waits 0.1 s";
  host.StepSeconds(0.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(AdsNetwork::LoadsStarted(AdFormat::Interstitial), loads + 1);
  host.StepSeconds(0.1f);
  EXPECT_TRUE(admob->IsInterstitialReady());
}

TEST_F(AdsAdmobTest, TheBackKeyClosesAnAdvertOnceItsCloseButtonIsThere) {
  auto admob = Start();
  int closed = 0;
  admob->ShowInterstitial([&] { ++closed; });
  // Press and release each get a frame of their own, so the engine sees a complete key stroke. A
  // failed ASSERT in here leaves the lambda and not the test.
  auto back = [&] {
    ASSERT_TRUE(Engine::Input::InjectKeyByName("Escape", true));
    host.Step();
    Engine::Input::InjectKeyByName("Escape", false);
    host.Step();
  };
  host.StepSeconds(2.0f);
  back();
  EXPECT_NE(Showing(), nullptr) << "too early";
  // 2 s and 3.1 s together pass the 5 s limit.
  host.StepSeconds(3.1f);
  back();
  EXPECT_EQ(Showing(), nullptr);
  host.StepSeconds(0.2f);
  EXPECT_EQ(closed, 1);
}

TEST_F(AdsAdmobTest, ARewardIsEarnedOnlyWhenTheCountdownRecordedAnImpression) {
  auto admob = Start();
  std::vector<bool> results;
  admob->ShowRewarded([&](bool ok) { results.push_back(ok); });
  host.StepSeconds(3.0f);
  PressClose();  // closed early
  // Covers the 0.1 s callback delay and the load of a replacement, which the second show needs.
  host.StepSeconds(0.3f);
  admob->ShowRewarded([&](bool ok) { results.push_back(ok); });
  host.StepSeconds(Engine::Ads::FullScreenAd::kRewardSeconds + 0.1f);
  PressClose();
  host.StepSeconds(0.3f);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(AdsAdmobTest, TwoClosesWithinATenthOfASecondLeaveOnlyTheLaterCallback) {
  auto admob = Start();
  int interstitialClosed = 0;
  std::optional<bool> rewarded;
  admob->ShowInterstitial([&] { ++interstitialClosed; });
  host.StepSeconds(5.1f);
  PressClose();
  // The interstitial's callback is still waiting for its 0.1 s. Closing this advert in the same
  // frame puts the rewarded callback in the one timer, so the earlier one is dropped. With no
  // countdown run, the answer is false.
  admob->ShowRewarded([&](bool ok) { rewarded = ok; });
  PressClose();
  host.StepSeconds(0.5f);
  EXPECT_EQ(interstitialClosed, 0);
  EXPECT_EQ(rewarded, false);
}

TEST_F(AdsAdmobTest, AShowThatFailsAnswersAtOnceAndKeepsTheAdvert) {
  auto admob = Start();
  // Occupies the screen so that the app-open advert below has to fail.
  admob->ShowRewarded([](bool) {});
  ASSERT_NE(Showing(), nullptr);
  const int loads = AdsNetwork::LoadsStarted(AdFormat::AppOpen);
  int appOpenClosed = 0;
  admob->ShowAppOpen([&] { ++appOpenClosed; });  // a second full-screen advert cannot show over the first
  EXPECT_EQ(appOpenClosed, 1);
  host.StepSeconds(1.0f);
  EXPECT_EQ(AdsNetwork::LoadsStarted(AdFormat::AppOpen), loads) << "no reload after a failed show";
  PressClose();
  host.StepSeconds(0.3f);
  // The earlier failure did not use up the loaded advert, so it can show now that the screen is
  // free.
  admob->ShowAppOpen([&] { ++appOpenClosed; });
  EXPECT_NE(Showing(), nullptr) << "the kept advert shows later";
}

TEST_F(AdsAdmobTest, EveryPaidImpressionReachesAttribution) {
  // Attribution is set up before any advert can earn revenue.
  Vantor::AdjustManager::Init();
  auto admob = Start();
  admob->ShowInterstitial({});
  Dismiss();
  admob->ShowBanner(Vantor::AdsViewPosition::BottomCenter);
  Vantor::AdjustManager::Reset();
  std::ifstream file(Engine::DataFolder::Path() / Vantor::AdjustManager::LocalFileName());
  std::vector<std::string> lines;
  // The file may hold other records, so just the lines with the revenue key are kept: one from the
  // interstitial and one from the banner.
  for (std::string line; std::getline(file, line);)
    if (line.find("ad_revenue_source") != std::string::npos) lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"admob_sdk\""), std::string::npos);
  EXPECT_NE(lines[0].find("\"0.004200\""), std::string::npos) << lines[0];
  // Removed so that its lines are not counted in a later run.
  std::filesystem::remove(Engine::DataFolder::Path() / Vantor::AdjustManager::LocalFileName());
}

TEST_F(AdsAdmobTest, TheBannerIsMadeHiddenShowsOnRequestAndReportsItsSize) {
  // Created without Start, to see the size before a frame has run and the banner exists.
  auto admob = std::make_unique<AdsAdmob>(kAllFormats);
  EXPECT_EQ(admob->GetBannerSize(), Engine::Vector2::zero()) << "no banner before the network starts";
  host.StepSeconds(0.5f);
  // Layer also searches inactive canvases, so it finds the banner while it is hidden.
  Engine::GameObject* layer = Layer("Banner");
  ASSERT_NE(layer, nullptr);
  EXPECT_FALSE(layer->activeSelf());
  admob->ShowBanner(Vantor::AdsViewPosition::TopCenter);
  EXPECT_TRUE(layer->activeSelf());
  const Engine::Vector2 size = admob->GetBannerSize();
  EXPECT_EQ(size.x, 1280.0f);
  EXPECT_GE(size.y, 50.0f);
  EXPECT_LE(size.y, 90.0f);
  admob->HideBanner();
  EXPECT_FALSE(layer->activeSelf());
}

}  // namespace
}  // namespace ads
