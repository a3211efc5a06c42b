#pragma once
// The shop's tab strip: one item per name, the last with a badge while the
// free daily coins wait; focusing a tab tells the panels through EventUIShopTab.
#include <string>
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Game/Events/EventUIShopTab.h"
#include "Game/UI/UIShopTabItem.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIShopTab : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* kShopPopup = "UIPopupShop";
  // Opens the shop popup on a tab (a deep link, a menu button); null without a popup root.
  static UIShopTab* OpenShop(int tabIndex = 0);

  // Posts EventUIShopTab unless the tab is already focused.
  void FocusTab(int tabIndex);
  int TabIndex() const { return _tabIndex; }
  const std::vector<Engine::Ref<UIShopTabItem>>& Items() const { return _items; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void StaticBus_UIShopTab(const EventUIShopTab* event);

 private:
  Engine::AssetRef<Engine::Template> _objItemPrefab;
  std::vector<std::string> _tabNames;
  Engine::AssetRef<Engine::Template> _objNotification;
  std::vector<Engine::Ref<UIShopTabItem>> _items;
  Engine::Ref<Engine::GameObject> _notification;
  int _tabIndex = -1;
};

}  // namespace Game
