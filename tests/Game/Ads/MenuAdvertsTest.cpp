// The game's side of adverts in the real menu scene: the consent question on
// first launch, the menu banner giving way to popups, the coin button paying
// for a watched advert, and a panel moving out of the banner's way.
#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Services/AdConsent.h"
#include "Engine/Services/FullScreenAd.h"
#include "Engine/Services/FullScreenAdView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Ads/AdsConsentForm.h"
#include "Game/Ads/AdsHelper.h"
#include "Game/Ads/UIButtonCoinAds.h"
#include "Game/Ads/UIEvadeBanner.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "PFramework/Runtime/Popups/PopupMessage.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/Facade/VantorSdk.h"

namespace {

using Engine::Ads::AdConsent;
using Engine::Ads::ConsentStatus;
using PFramework::Runtime::PopupBehaviour;

// Plays the menu scene as a first launch and follows consent through to the SDK, the banner,
// popups and coins. The constructor clears the stored answer and installs the consent form; most
// tests then call LaunchAndAnswer, which loads the menu and presses a button on that form. Popups
// and adverts need time, so host.StepSeconds runs between an action and its check. Consent, the
// form presenter, the SDK and the time scale are static, so the destructor resets them for the
// next test.
class MenuAdverts : public ::testing::Test {
 protected:
  MenuAdverts() {
    Engine::Application::Configure("com.flipride.game", "1.1", "flipride", true);
    Game::RegisterGameTypes();
    Engine::Time::set_timeScale(1.0f);
    Engine::Preferences::DeleteKey(AdConsent::kPreferenceKey);
    Game::AdsConsentForm::Install(Game::GameHelper::kMenuScene);
  }
  ~MenuAdverts() override {
    Vantor::VantorSdk::Shutdown();
    AdConsent::SetFormPresenter({});
    Engine::Preferences::DeleteKey(AdConsent::kPreferenceKey);
    Engine::Time::set_timeScale(1.0f);
  }

  // The menu of a first launch, the consent question answered.
  void LaunchAndAnswer(bool accept) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(host.LoadScene(Game::GameHelper::kMenuScene));
    host.StepSeconds(1.0f);
    ASSERT_EQ(PopupBehaviour::PopupCount(), 1) << "the consent question is up";
    PopupBehaviour* form = PopupBehaviour::PopupStack().back();
    form->transform()->Find(accept ? "Card/Yes" : "Card/No")->gameObject()->GetComponent<Engine::UI::Button>()
        ->onClick().Invoke();
    // Time for the form to close and, after a yes, for the first adverts to load: tests check both
    // straight after this call.
    host.StepSeconds(1.0f);
  }

  // Inactive canvases are searched too, because a banner hidden by a popup must still be found.
  // Null means that no banner was ever created, as after declining.
  static Engine::GameObject* Banner() {
    std::vector<Engine::UI::Canvas*> canvases;
    Engine::GameObject::FindObjectsOfType(canvases, true);
    for (Engine::UI::Canvas* canvas : canvases)
      if (canvas->gameObject()->name() == "Banner") return canvas->gameObject();
    return nullptr;
  }

  PopupBehaviour* OpenSettings() {
    auto* settings = PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupSettings"));
    host.StepSeconds(0.6f);
    return settings;
  }
  // Reads what the switch shows, not the consent status, so that the tests can check the two
  // agree.
  static bool AdvertsSwitchOn(PopupBehaviour* settings) {
    return settings->transform()->Find("Card/Toggles/Adverts/Switch/On")->gameObject()->activeSelf();
  }
  // The key goes down for one frame and up for the next, so a second call counts as a new press
  // instead of a held key.
  void PressEscape() {
    Engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
    host.Step();
    Engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
    host.Step();
  }

  // Built before the constructor's body and destroyed after the destructor's, so the engine is
  // alive during both setup and SDK shutdown.
  Engine::HeadlessHost host;
};

TEST_F(MenuAdverts, TheSettingsSwitchWithdrawsConsentDroppingAdvertsAndGivesItAgain) {
  LaunchAndAnswer(true);
  ASSERT_TRUE(Vantor::VantorAdsSdk::IsRewardedReady());
  PopupBehaviour* settings = OpenSettings();
  EXPECT_TRUE(AdvertsSwitchOn(settings));
  auto* toggle = settings->transform()->Find("Card/Toggles/Adverts")->gameObject()->GetComponent<Engine::UI::Button>();
  toggle->onClick().Invoke();
  // No frame is stepped after the click: status, switch and loaded advert must all change within
  // the call.
  EXPECT_EQ(AdConsent::status(), ConsentStatus::Declined);
  EXPECT_FALSE(AdvertsSwitchOn(settings));
  EXPECT_FALSE(Vantor::VantorAdsSdk::IsRewardedReady()) << "the loaded advert is dropped";
  // Long enough for a reload to show itself; a second grant of consent below is given only 2
  // seconds to load one.
  host.StepSeconds(12.0f);
  EXPECT_FALSE(Vantor::VantorAdsSdk::IsRewardedReady()) << "and nothing loads again";
  toggle->onClick().Invoke();
  EXPECT_EQ(AdConsent::status(), ConsentStatus::Obtained);
  EXPECT_TRUE(AdvertsSwitchOn(settings));
  host.StepSeconds(2.0f);
  EXPECT_TRUE(Vantor::VantorAdsSdk::IsRewardedReady());
}

// The back key over a full-screen advert is the advert's: it never closes the
// popup under it, and once the advert has gone it is the popup's again.
TEST_F(MenuAdverts, TheBackKeyUnderAnAdvertNeverReachesThePopupBelow) {
  LaunchAndAnswer(true);
  OpenSettings();
  ASSERT_EQ(PopupBehaviour::PopupCount(), 1);
  std::vector<bool> results;
  Game::AdsHelper::ShowReward([&](bool ok) { results.push_back(ok); }, Game::AdsRewardPlacement::Shop_Get_Coin);
  host.Step();
  // Without this check, the escape press would go to the settings popup and the test would prove
  // nothing about adverts.
  ASSERT_NE(Engine::Ads::FullScreenAdView::current(), nullptr);
  PressEscape();
  host.StepSeconds(0.5f);
  EXPECT_EQ(Engine::Ads::FullScreenAdView::current(), nullptr) << "the back key closed the advert";
  EXPECT_EQ(results, std::vector<bool>{false}) << "before its countdown ended";
  EXPECT_EQ(PopupBehaviour::PopupCount(), 1) << "and only the advert";
  // The same key now closes the popup, which shows that the earlier press was held back by the
  // advert and not simply ignored.
  PressEscape();
  host.StepSeconds(0.6f);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(MenuAdverts, AcceptingOnFirstLaunchLoadsAdvertsAndTheMenuShowsItsBanner) {
  LaunchAndAnswer(true);
  EXPECT_EQ(AdConsent::status(), ConsentStatus::Obtained);
  EXPECT_TRUE(Vantor::VantorAdsSdk::IsRewardedReady());
  ASSERT_NE(Banner(), nullptr);
  EXPECT_TRUE(Banner()->activeSelf()) << "no popup is open";

  auto* message = PFramework::Runtime::PopupHelper::CreateMessage(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupMessage"),
                                                  "hello");
  host.StepSeconds(1.0f);
  // The banner is hidden, not destroyed, so Banner() still finds it and it can return once the
  // popup count is back to zero.
  EXPECT_FALSE(Banner()->activeSelf()) << "a popup takes the banner away";
  ASSERT_NE(message, nullptr);
  message->ForceClose();
  host.StepSeconds(1.0f);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
  EXPECT_TRUE(Banner()->activeSelf());
}

TEST_F(MenuAdverts, DecliningLoadsNothingAndTheQuestionIsNotAskedAgain) {
  LaunchAndAnswer(false);
  EXPECT_EQ(AdConsent::status(), ConsentStatus::Declined);
  EXPECT_FALSE(Vantor::VantorAdsSdk::IsRewardedReady());
  EXPECT_EQ(Banner(), nullptr);
  // Stands in for leaving the game: the SDK stops, but the stored answer stays, since only the
  // fixture's constructor and destructor delete it.
  Vantor::VantorSdk::Shutdown();
  ASSERT_TRUE(host.LoadScene(Game::GameHelper::kMenuScene));
  host.StepSeconds(1.0f);
  // The wait is the same one second after which LaunchAndAnswer expects the question to be up.
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(MenuAdverts, TheQuestionWaitsForTheMenuRatherThanCoverARide) {
  ASSERT_TRUE(host.LoadScene(Game::GameHelper::kGameScene));
  host.StepSeconds(2.0f);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
  // Moving on to the menu must bring up the question that the ride held back; the helper asserts
  // that it is there.
  LaunchAndAnswer(true);
  EXPECT_EQ(AdConsent::status(), ConsentStatus::Obtained);
}

TEST_F(MenuAdverts, TheCoinButtonPaysOnlyForAWatchedAdvert) {
  LaunchAndAnswer(true);
  Engine::GameObject* go = Engine::GameObject::Create("Coins");
  auto* button = go->AddComponent<Engine::UI::Button>();
  auto* coins = go->AddComponent<Game::UIButtonCoinAds>();
  coins->SetPlacement(Game::AdsRewardPlacement::Shop_Get_Coin);
  coins->SetCoinValue(250);
  std::vector<bool> results;
  coins->OnReward().Add([&](bool ok) { results.push_back(ok); });
  host.Step();
  Game::DataGame::SetResourceCoin(100);

  // Clicks the button, lets the advert run for the given time, then closes it with its own Close
  // button. The ASSERT inside returns from the lambda only, so a missing advert also shows as
  // wrong coins and results below.
  auto watch = [&](float seconds) {
    button->onClick().Invoke();
    EXPECT_FALSE(button->interactable()) << "one advert at a time";
    Engine::Ads::FullScreenAdView* view = Engine::Ads::FullScreenAdView::current();
    ASSERT_NE(view, nullptr);
    host.StepSeconds(seconds);
    view->transform()->Find("Close")->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    host.StepSeconds(0.5f);
    EXPECT_TRUE(button->interactable());
  };
  // Closed before the countdown ends, so the answer is false and the balance stays at 100.
  watch(2.0f);
  EXPECT_EQ(Game::DataGame::ResourceCoin(), 100);
  // Just past the countdown, so the reward is paid: 100 + 250 = 350.
  watch(Engine::Ads::FullScreenAd::kRewardSeconds + 0.1f);
  EXPECT_EQ(Game::DataGame::ResourceCoin(), 350);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
}

TEST_F(MenuAdverts, APanelAtTheBottomRisesByTheBannersHeightInItsCanvasUnits) {
  LaunchAndAnswer(true);
  Engine::GameObject* canvasObject = Engine::GameObject::Create("Canvas");
  canvasObject->AddComponent<Engine::UI::RectTransform>();
  canvasObject->AddComponent<Engine::UI::Canvas>();
  canvasObject->AddComponent<Engine::UI::CanvasScaler>();  // 1920x1080 reference on a 1280x720 screen
  Engine::GameObject* panel = Engine::GameObject::Create("Panel", canvasObject->transform());
  auto* rect = panel->AddComponent<Engine::UI::RectTransform>();
  // Anchored to all four edges of the canvas, so offsetMin.y is the gap at the bottom and
  // offsetMax.y the gap at the top.
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  auto* evade = panel->AddComponent<Game::UIEvadeBanner>();
  host.Step();
  evade->UpdateRectTransfrom();
  const float pixels = Vantor::VantorAdsSdk::GetBannerSize().y;
  ASSERT_GT(pixels, 0.0f);
  const float scale = canvasObject->GetComponent<Engine::UI::Canvas>()->scaleFactor();
  // The banner's height is in screen pixels, while offsets are in canvas units. Here the scale is
  // 1280/1920 = 720/1080 = 2/3, so a banner 90 pixels high, for example, would lift the edge by
  // 135 units.
  EXPECT_NEAR(rect->offsetMin().y, pixels / scale, 0.01f);
  // The top edge stays where it was: the panel gets shorter instead of sliding up off the screen.
  EXPECT_EQ(rect->offsetMax().y, 0.0f);
}

}  // namespace
