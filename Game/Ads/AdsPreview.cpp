#include "Game/Ads/AdsPreview.h"

#include <memory>

#include "Engine/Core/Debug.h"
#include "Engine/Services/AdCreative.h"
#include "Engine/Services/FullScreenAd.h"

namespace Game {

void AdsPreview::Show(Engine::Ads::AdFormat format) {
  using namespace Engine::Ads;
  // Kept for the rest of the run, like the real adverts.
  static std::unique_ptr<FullScreenAd> fullScreen;
  const AdCreatives* creatives = AdCreatives::Get();
  if (!creatives || creatives->For(format).empty()) {
    Engine::Debug::LogError(std::string("no ") + ToString(format) + " creative is shipped");
    return;
  }
  fullScreen = std::make_unique<FullScreenAd>(format, creatives->For(format).front());
  fullScreen->Show();
}

}  // namespace Game
