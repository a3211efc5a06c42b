/*
 * Keeps the player's yes or no to adverts in Preferences and announces changes to it. status()
 * reads the stored number on each call, so there is no cached copy to fall out of step. An answer
 * given in the form goes through SetConsent before the caller's Done runs, so listeners of
 * onChanged() hear it first.
 */
#include "Engine/Services/AdConsent.h"

#include "Engine/Platform/Preferences.h"
#include "Engine/Tween/Tweens.h"

namespace Engine::Ads {

namespace {

AdConsent::FormPresenter& Presenter() {
  static AdConsent::FormPresenter presenter;
  return presenter;
}

}  // namespace

ConsentStatus AdConsent::status() {
  const int stored = Preferences::GetInt(kPreferenceKey, 0);
  // Any other stored number, such as 0 or 7, reads as Unknown, and the form is then required.
  if (stored == static_cast<int>(ConsentStatus::Obtained)) return ConsentStatus::Obtained;
  if (stored == static_cast<int>(ConsentStatus::Declined)) return ConsentStatus::Declined;
  return ConsentStatus::Unknown;
}

Event<bool>& AdConsent::onChanged() {
  // Never destroyed: the advert back-end is a process-wide object that
  // unsubscribes in its destructor, which may run after this would have gone.
  static Event<bool>* event = new Event<bool>();
  return *event;
}

void AdConsent::SetConsent(bool given) {
  const ConsentStatus next = given ? ConsentStatus::Obtained : ConsentStatus::Declined;
  // Repeating the stored answer writes nothing and raises no event.
  if (status() == next) return;
  Preferences::SetInt(kPreferenceKey, static_cast<int>(next));
  onChanged().Invoke(given);
}

void AdConsent::SetFormPresenter(FormPresenter presenter) { Presenter() = std::move(presenter); }

void AdConsent::RequestConsentInfoUpdate(Done done) {
  Tweens::DelayedCall(0.0f, [done = std::move(done)] { done({}); });
}

void AdConsent::LoadAndShowConsentFormIfRequired(Done done) {
  if (!IsFormRequired()) {
    done({});
    return;
  }
  if (!Presenter()) {
    done("no consent form can be shown");
    return;
  }
  Presenter()([done = std::move(done)](bool accepted) {
    SetConsent(accepted);
    done({});
  });
}

}  // namespace Engine::Ads
