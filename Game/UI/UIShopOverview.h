#pragma once
// The shop's first tab: the skin worn now, and per kind how many skins are
// owned, each row a way into that kind's tab.
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Data/EventSkinEquip.h"
#include "Game/Events/EventUIShopTab.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIShopOverview : public PFramework::Runtime::MonoCached {
 public:
  void UpdateView();

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void StaticBus_UIShopTab(const EventUIShopTab* event);
  void StaticBus_SkinEquip(const EventSkinEquip* event);

 private:
  Engine::Ref<UISkinPreview> _skinPreview;
  Engine::Ref<Engine::UI::Text> _txtWorn;
  Engine::Ref<Engine::UI::Text> _txtTotal;
  // One entry per kind of skin, in the order Premium, Rescue, Coin.
  std::vector<Engine::Ref<Engine::UI::Text>> _txtCounts;
  std::vector<Engine::Ref<Engine::UI::Image>> _imgBars;
  std::vector<Engine::Ref<Engine::UI::Button>> _btnTabs;
};

}  // namespace Game
