/*
 * Builds the tab buttons and keeps them in step with the focused tab. A click or OpenShop goes
 * through FocusTab, which only posts the event; the strip's own handler then moves the highlight
 * and records the index. A tab event posted from elsewhere therefore updates the strip as well.
 */
#include "Game/UI/UIShopTab.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "Game/UI/UIShopDailyReward.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIShopTab::Fields(Engine::FieldVisitor& v) {
  v("_objItemPrefab", _objItemPrefab);
  v("_tabNames", _tabNames);
  v("_objNotification", _objNotification);
  v("_tabIndex", _tabIndex);
}

UIShopTab* UIShopTab::OpenShop(int tabIndex) {
  auto* popup = Engine::AssetDatabase::Load<Engine::Template>(kShopPopup);
  auto* shop = popup ? PFramework::Runtime::PopupHelper::Create(*popup) : nullptr;
  auto* tabs = shop ? shop->GetComponentInChildren<UIShopTab>(true) : nullptr;
  // Before the strip's first run, so it starts on this tab rather than the first.
  if (tabs) tabs->FocusTab(tabIndex);
  return tabs;
}

void UIShopTab::Awake() {
  if (_objItemPrefab) {
    for (size_t i = 0; i < _tabNames.size(); ++i) {
      auto* item = Engine::InstantiateAs<UIShopTabItem>(*_objItemPrefab, TransformCached());
      if (!item) continue;
      item->SetName(_tabNames[i]);
      // Copied into the lambda by value, so each button keeps its own tab number after the loop
      // ends.
      const int index = static_cast<int>(i);
      item->OnClick().Add([this, index] { FocusTab(index); });
      _items.emplace_back(item);
    }
  }
  if (_objNotification && !_items.empty())
    _notification = Engine::Instantiate(*_objNotification, _items.back()->TransformCached());
  StaticBus<EventUIShopTab>::Subscribe(this, &UIShopTab::StaticBus_UIShopTab);
}

void UIShopTab::Start() {
  // Falls back to the first tab only when none was focused before, so a tab chosen through
  // OpenShop is kept.
  if (_tabIndex < 0) FocusTab(0);
}

void UIShopTab::Update() {
  // Asked every frame, so the badge follows the daily reward while the shop stays open.
  if (_notification) _notification->SetActive(UIShopDailyReward::IsAvailable());
}

void UIShopTab::OnDestroy() { StaticBus<EventUIShopTab>::Unsubscribe(this, &UIShopTab::StaticBus_UIShopTab); }

void UIShopTab::FocusTab(int tabIndex) {
  // _tabIndex starts at -1, so a first request for tab 0 still gets through.
  if (tabIndex == _tabIndex) return;
  StaticBus<EventUIShopTab>::Post(EventUIShopTab(tabIndex));
}

void UIShopTab::StaticBus_UIShopTab(const EventUIShopTab* event) {
  for (size_t i = 0; i < _items.size(); ++i)
    if (_items[i]) _items[i]->SetFocused(static_cast<int>(i) == event->Index());
  _tabIndex = event->Index();
}

}  // namespace Game
