#include "Game/Ads/AdsConsentForm.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Services/AdConsent.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupConfirm.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

namespace {

constexpr float kRetrySeconds = 0.25f;

}  // namespace

void AdsConsentForm::Install() { Engine::Ads::AdConsent::SetFormPresenter(&AdsConsentForm::Show); }

void AdsConsentForm::Show(std::function<void(bool accepted)> answer) {
  using PFramework::Runtime::PopupHelper;
  // The splash has no popup root: the question waits for the first scene that does.
  if (!PopupHelper::PopupRoot()) {
    Engine::Tweens::DelayedCall(kRetrySeconds, [answer = std::move(answer)]() mutable { Show(std::move(answer)); });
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
