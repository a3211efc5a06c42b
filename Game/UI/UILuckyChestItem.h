#pragma once
// One chest of the lucky-chest popup. The first chest opens for free; once
// any chest has opened, the others open for a rewarded advert each.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Events/EventUILuckChest.h"
#include "Game/UI/UILuckyChestConfig.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILuckyChestItem : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_formatCoin = "+{0:n0}";

  void Construct(const UILuckyChestConfig& config) { _config = config; }
  const UILuckyChestConfig& Config() const { return _config; }
  bool Opened() const { return _opened; }

  void BtnOpenFree_OnClick();
  void BtnOpenAd_OnReward(bool rewarded);

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void Open();
  void StaticBus_LuckChest(const EventUILuckChest* event);

  Engine::Ref<Engine::GameObject> _objOpened;
  Engine::Ref<Engine::GameObject> _objOpenFree;
  Engine::Ref<UIButtonRewardAds> _objOpenAd;
  Engine::Ref<Engine::GameObject> _objChestClose;
  Engine::Ref<Engine::GameObject> _objChestOpen;
  Engine::Ref<Engine::GameObject> _objReward;
  Engine::Ref<Engine::GameObject> _objRewardCoin;
  Engine::Ref<Engine::GameObject> _objRewardSkin;
  bool _opened = false;
  UILuckyChestConfig _config;
};

}  // namespace Game
