// Every screen a deep link can open. Add yours here, one line each.
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Services/AdConsent.h"
#include "Game/Ads/AdsConsentForm.h"
#include "Game/Ads/AdsPreview.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/NewSkinPopup.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/Gameplay/RatePopup.h"
#include "Game/UI/ScreenRegistry.h"
#include "Game/UI/UIConfirm.h"
#include "Game/UI/UIButtonPause.h"
#include "Game/UI/UIGameRevive.h"
#include "Game/UI/UIGetCoinx2.h"
#include "Game/UI/UIKeyBindings.h"
#include "Game/Events/EventUILuckySpin.h"
#include "Game/UI/UILevelSelection.h"
#include "Game/UI/UIMenu.h"
#include "Game/UI/UIResult.h"
#include "Game/UI/UIShopTab.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

namespace {
// A popup template by name, opened under the scene's popup root.
PFramework::Runtime::PopupBehaviour* OpenPopup(const char* name) {
  // A name that loads no template gives null, so an entry that goes on to use the popup has to
  // test the result first.
  auto* popup = Engine::AssetDatabase::Load<Engine::Template>(name);
  return popup ? PFramework::Runtime::PopupHelper::Create(*popup) : nullptr;
}
}  // namespace

// Each entry gives the link's name, the scene it needs, a description and, where the scene alone
// is not the whole screen, a function that opens the rest. The functions are only stored here;
// none of them runs during registration.
void RegisterGameScreens() {
  using S = ScreenRegistry;
  // No opener: the scene by itself is the screen, as with "loading" and "game" below.
  S::Add("menu", GameHelper::kMenuScene, "the home view");
  S::Add("levels", GameHelper::kMenuScene, "the level grid", [] { OpenPopup("UIPopupLevelSelection"); });
  S::Add("levels-last", GameHelper::kMenuScene, "the level grid's last page", [] {
    // Page -1 stands for the last page, so the entry need not know how many pages the grid has.
    if (auto* grid = OpenPopup("UIPopupLevelSelection")) grid->GetComponent<UILevelSelection>()->SwitchPage(-1);
  });
  S::Add("settings", GameHelper::kMenuScene, "the settings popup", [] { OpenPopup("UIPopupSettings"); });
  S::Add("keys", GameHelper::kMenuScene, "the controls: every action's keys, to rebind", [] { OpenPopup("UIPopupKeyBindings"); });
  S::Add("keys:listening", GameHelper::kMenuScene, "the controls waiting for a new key for Brake", [] {
    // The popup has to be open before its key list can be found and told to listen on the row for
    // Brake. If either is missing, the entry stops there.
    if (auto* popup = OpenPopup("UIPopupKeyBindings"))
      if (auto* keys = popup->GetComponent<UIKeyBindings>()) keys->Listen(keys->RowFor("Brake"));
  });
  S::Add("rate", GameHelper::kMenuScene, "the rating prompt", [] { RatePopup::Open(); });
  S::Add("confirm", GameHelper::kMenuScene, "a yes-or-no question", [] { UIConfirm::Create("Leave the level?", {}); });
  S::Add("loading", GameHelper::kLoadingScene, "the loading screen after the splash");
  S::Add("game", GameHelper::kGameScene, "riding the current level");
  S::Add("pause", GameHelper::kGameScene, "the pause popup over a ride", [] {
    // Goes through the ride's own pause button instead of loading a popup by name; a scene without
    // that button opens nothing.
    if (auto* pause = Engine::GameObject::FindObjectOfType<UIButtonPause>()) pause->Open();
  });
  // Uses the same Push as the game, with the locked-level message as its sample text.
  S::Add("toast", GameHelper::kMenuScene, "a toast over the home view",
         [] { UINotificationText::Push(Constants::NotificationLevelLocked); });
  S::Add("shop", GameHelper::kMenuScene, "the skin shop", [] { UIShopTab::OpenShop(); });
  // Makes "shop:0" to "shop:3". The tab is captured by value because the opener runs after this
  // loop is over, when a reference to the counter would dangle.
  for (int tab = 0; tab <= 3; ++tab)
    S::Add("shop:" + std::to_string(tab), GameHelper::kMenuScene, "the skin shop on tab " + std::to_string(tab),
           [tab] { UIShopTab::OpenShop(tab); });
  S::Add("newskin", GameHelper::kMenuScene, "the new-skin popup, with the worn skin", [] { NewSkinPopup::Open(); });
  S::Add("rescueskin", GameHelper::kMenuScene, "the rescue-skin offer", [] {
    // This template comes from PrefabFactory, not from a load by name, so OpenPopup does not fit;
    // a missing one opens nothing. The chest and debug entries follow the same pattern.
    if (const Engine::Template* offer = PrefabFactory::UIPopupGetRescueSkin()) PFramework::Runtime::PopupHelper::Create(*offer);
  });
  S::Add("spin", GameHelper::kMenuScene, "the lucky spin", [] { OpenPopup("UIPopupLuckySpin"); });
  S::Add("spin:spun", GameHelper::kMenuScene, "the lucky spin, spun at once", [] {
    // The popup is opened before the event is posted, so that it already exists when the spin is
    // announced.
    OpenPopup("UIPopupLuckySpin");
    PFramework::Runtime::StaticBus<EventUILuckySpin>::Post(EventUILuckySpin(true));
  });
  S::Add("chest", GameHelper::kMenuScene, "the lucky chests after a won level", [] {
    if (const Engine::Template* chest = PrefabFactory::UIPopupLuckyChest()) PFramework::Runtime::PopupHelper::Create(*chest);
  });
  S::Add("gifts", GameHelper::kMenuScene, "the gift cards", [] { OpenPopup("UIPopupGift"); });
  S::Add("challenge", GameHelper::kMenuScene, "the daily challenges and their star milestones",
         [] { OpenPopup("UIPopupChallenge"); });
  S::Add("challenge:stars", GameHelper::kMenuScene, "the daily challenges, four days ridden for 10 stars", [] {
    // The first two days get 3 stars and the next two get 2, so 3 + 3 + 2 + 2 makes the 10 in the
    // description. A change to either number must keep the two in step.
    for (int day = 0; day < 4; ++day) {
      // A reference, so the changes land in the game's own challenge data and not in a copy. They
      // are made before the popup opens, so it finds them already there.
      DataLevel& level = DataGame::GetLevelData(day, true);
      level.Complete();
      level.SetStarCount(day < 2 ? 3 : 2);
    }
    OpenPopup("UIPopupChallenge");
  });
  S::Add("debug", GameHelper::kMenuScene, "the testers' debug popup", [] {
    if (const Engine::Template* popup = PrefabFactory::UIPopupDebug()) PFramework::Runtime::PopupHelper::Create(*popup);
  });
  S::Add("coins", GameHelper::kMenuScene, "the coin popup with its double-coins offer", [] { UIGetCoinx2::Open(250); });
  S::Add("result", GameHelper::kMenuScene, "the result view after a win of the current level", [] {
    // The sample win is set up first, so the result view has a win to show when the menu is asked
    // for it.
    UIResult::SampleWin();
    if (auto* menu = Engine::GameObject::FindObjectOfType<UIMenu>()) menu->ShowResult();
  });
  // Makes "revive:1" to "revive:3", one for each loss number, again captured by value for the
  // later call.
  for (int loss = 1; loss <= 3; ++loss)
    S::Add("revive:" + std::to_string(loss), GameHelper::kGameScene, "the revive panel after loss " + std::to_string(loss),
           [loss] { UIGameRevive::OpenForLoss(loss); });
  // The answer given in the form is stored as real consent, whether it is yes or no.
  S::Add("consent", GameHelper::kMenuScene, "the advert consent question of the first launch",
         [] { AdsConsentForm::Show([](bool accepted) { Engine::Ads::AdConsent::SetConsent(accepted); }); });
  // Runs over the game scene, while the rewarded advert below is shown over the menu; both use the
  // same preview with a different format.
  S::Add("interstitial", GameHelper::kGameScene, "an interstitial advert over a ride",
         [] { AdsPreview::Show(Engine::Ads::AdFormat::Interstitial); });
  S::Add("rewarded", GameHelper::kMenuScene, "a rewarded advert counting down",
         [] { AdsPreview::Show(Engine::Ads::AdFormat::Rewarded); });
  // Headless runs keep their data in a scratch folder and ask no one: consent is given here so the real
  // banner loads and the home view makes room for it.
  S::Add("banner", GameHelper::kMenuScene, "the home view with its banner", [] {
    // In a windowed run this does nothing, so the consent the player gave or refused stays as it
    // was.
    if (Engine::Application::isHeadless()) Engine::Ads::AdConsent::SetConsent(true);
  });
}

}  // namespace Game
