#pragma once
// Attribution: advert shows and completions tracked as events of the
// configured app. With an attribution address each event is one HTTPS GET
// carrying the app token and the event token; without one it is a line of
// "attribution.jsonl" in the data folder. Never waits for the network.
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor {

class AdjustManager {
 public:
  AdjustManager() = delete;

  // Throws std::runtime_error when VantorConfig lacks the app token or an
  // event token; does nothing without a VantorConfig.
  static void Init();
  static void ShowInterstitial();
  static void ShowRewarded();
  static void CompleteRewarded();
  // One paid advert impression: its network, revenue and currency.
  static void TrackAdRevenue(const std::string& source, float revenue, const std::string& currency);

  static bool started() { return s_started; }
  // Forgets the start (tests, SDK shutdown).
  static void Reset() { s_started = false; }
  static std::string LocalFileName() { return "attribution.jsonl"; }

 private:
  static void TrackEvent(const std::string& eventToken);
  static void Track(const std::vector<std::pair<std::string, std::string>>& fields);
  static inline bool s_started = false;
};

}  // namespace Vantor
