#pragma once
// Keeps the bottom banner showing on a menu screen while no popup is open,
// and the screen's evading panel clear of it.
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Ref.h"
#include "Game/Ads/UIEvadeBanner.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class EventUILoading;

class MenuAd : public PFramework::Runtime::MonoCached {
 public:
  void Awake() override;
  void Start() override { EnableBanner(); }
  void Update() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override { v("_evadeBanner", _evadeBanner); }

  bool BannerEnabled() const { return _bannerEnabled; }

 private:
  // A banner that loads after this screen asked for it shows now.
  void Ads_OnBannerLoaded();
  void StaticBus_UILoading(const EventUILoading*) { EnableBanner(); }
  void EnableBanner();
  void DisableBanner();
  void Evade();

  Engine::Ref<UIEvadeBanner> _evadeBanner;
  bool _bannerEnabled = false;
};

}  // namespace Game
