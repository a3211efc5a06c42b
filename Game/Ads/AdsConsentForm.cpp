#include "Game/Ads/AdsConsentForm.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Services/AdConsent.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupConfirm.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

namespace {

constexpr float kRetrySeconds = 0.25f;

}  // namespace

void AdsConsentForm::Install(int sceneIndex) {
  Engine::Ads::AdConsent::SetFormPresenter(
      [sceneIndex](std::function<void(bool)> answer) { Show(std::move(answer), sceneIndex); });
}

void AdsConsentForm::Show(std::function<void(bool accepted)> answer, int sceneIndex) {
  using PFramework::Runtime::PopupHelper;
  // The start-up scenes come first: the question waits for its scene and its popup root.
  const Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  const bool inScene = sceneIndex < 0 || (active && active->buildIndex() == sceneIndex);
  if (!inScene || !PopupHelper::PopupRoot()) {
    Engine::Tweens::DelayedCall(kRetrySeconds, [answer = std::move(answer), sceneIndex]() mutable {
      Show(std::move(answer), sceneIndex);
    });
    return;
  }
  const auto* form = Engine::AssetDatabase::Load<Engine::Template>("UIPopupConsent");
  PFramework::Runtime::PopupConfirm* popup = PopupHelper::CreateConfirm(
      *form, "Adverts and your data",
      "Free to play thanks to adverts. May the game show them, chosen with data about this device? "
      "You can change this later in the settings.",
      std::move(answer));
  // Only the two buttons answer: the back key or a tap beside it decides nothing.
  if (popup) popup->SetAllowClose(false);
}

}  // namespace Game
