#pragma once
// The riding layer: the hold buttons, timer, level number and pause button.
// It asks for the banner advert at the bottom while it exists, and keeps its
// own buttons clear of it.
#include "Engine/Core/Ref.h"
#include "Game/Ads/UIEvadeBanner.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGameplay : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override { v("_evadeBanner", _evadeBanner); }
  void Awake() override { ShowBannerIngame(); }
  void OnDestroy() override;

  void ShowBannerIngame();

 private:
  Engine::Ref<UIEvadeBanner> _evadeBanner;
};

}  // namespace Game
