#pragma once
// The player's consent to adverts, standing in for the phone's consent SDK:
// an information update, a form shown when the answer is not known yet, and
// whether adverts may be requested. The answer is kept in the preferences
// store; the form itself is the game's popup, installed with SetFormPresenter.
#include <functional>
#include <string>

#include "Engine/Core/Event.h"

namespace Engine::Ads {

enum class ConsentStatus : int { Unknown = 0, Obtained = 1, Declined = 2 };

class AdConsent {
 public:
  AdConsent() = delete;

  // Empty on success, else why it failed.
  using Done = std::function<void(const std::string& error)>;
  // Shows the form; the callback hears whether the player accepted.
  using FormPresenter = std::function<void(std::function<void(bool accepted)>)>;

  static constexpr const char* kPreferenceKey = "ads.consent";

  // Answers on a later frame (never inside the caller).
  static void RequestConsentInfoUpdate(Done done);
  // Shows the form when no answer is stored, then answers; at once when one is.
  // Without a presenter the form cannot show: that is an error.
  static void LoadAndShowConsentFormIfRequired(Done done);
  static bool IsFormRequired() { return status() == ConsentStatus::Unknown; }
  static bool CanRequestAds() { return status() == ConsentStatus::Obtained; }

  static ConsentStatus status();
  // The settings toggle: stores the answer and tells the listeners.
  static void SetConsent(bool given);
  static Event<bool>& onChanged();

  static void SetFormPresenter(FormPresenter presenter);
};

}  // namespace Engine::Ads
