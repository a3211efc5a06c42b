#pragma once
// The desktop advert network, standing in for the phone's mobile ads SDK.
// Adverts are our own creatives: the shipped AdCreatives catalogue, or, when
// an advert server is set, one creative per load fetched over HTTPS. Loads
// answer on a later frame, on the main thread; nothing blocks a frame.
//
//   AdsNetwork::Load(AdFormat::Interstitial, unitId, [](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
//     if (ad) Keep(std::move(ad));
//   });
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Services/AdCreative.h"
#include "Engine/Services/AdTypes.h"

namespace Engine::Ads {

class FullScreenAd;

class AdsNetwork {
 public:
  AdsNetwork() = delete;

  using LoadDone = std::function<void(std::unique_ptr<FullScreenAd> ad, const std::string& error)>;
  using CreativeDone = std::function<void(std::optional<AdCreative> creative, const std::string& error)>;

  // Starts the network; `done` runs on a later frame.
  static void Initialize(std::function<void()> done);
  // The advert server's address (https only); empty: the shipped creatives.
  static void SetServer(std::string baseUrl);
  static const std::string& server();

  // Loads one full-screen advert of `format` for the ad unit `unitId`.
  // Cost: with a server, one HTTPS request.
  static void Load(AdFormat format, const std::string& unitId, LoadDone done);
  // One creative of `format` (banners use it directly).
  static void LoadCreative(AdFormat format, const std::string& unitId, CreativeDone done);

  // The full-screen advert on screen, if any (one at a time).
  static bool IsShowingFullScreen();

  // Loads started so far, per format (diagnostics and tests).
  static int LoadsStarted(AdFormat format);
  // Forgets the server, the rotation and the counters (tests, host exit).
  static void Reset();
};

}  // namespace Engine::Ads
