#include "Game/UI/UIShopSkin.h"

#include <algorithm>

#include "Engine/Assets/Instantiate.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Data/SkinFactory.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIShopSkin::Fields(Engine::FieldVisitor& v) {
  v("_root", _root);
  v("_objItemPrefab", _objItemPrefab);
}

bool UIShopSkin::TypeOf(int tabIndex, SkinType& type) {
  if (tabIndex < 1 || tabIndex > 3) return false;
  type = static_cast<SkinType>(tabIndex - 1);
  return true;
}

void UIShopSkin::Awake() { StaticBus<EventUIShopTab>::Subscribe(this, &UIShopSkin::StaticBus_UIShopTab); }

void UIShopSkin::OnDestroy() { StaticBus<EventUIShopTab>::Unsubscribe(this, &UIShopSkin::StaticBus_UIShopTab); }

void UIShopSkin::StaticBus_UIShopTab(const EventUIShopTab* event) {
  SkinType type;
  const bool answered = TypeOf(event->Index(), type);
  GameObjectCached()->SetActive(answered);
  if (answered) Construct(type);
}

void UIShopSkin::Construct(SkinType type) {
  const auto* configs = SkinFactory::GetSkinConfigs(type);
  const int count = configs ? static_cast<int>(configs->size()) : 0;
  const int n = std::max(count, static_cast<int>(_items.size()));
  Engine::Transform* root = _root ? _root.get() : TransformCached();
  for (int i = 0; i < n; ++i) {
    if (i >= static_cast<int>(_items.size())) {
      if (!_objItemPrefab) break;
      _items.emplace_back(Engine::InstantiateAs<UIShopSkinItem>(*_objItemPrefab, root));
    }
    UIShopSkinItem* item = _items[static_cast<size_t>(i)].get();
    if (!item) continue;
    item->GameObjectCached()->SetActive(i < count);
    if (i < count) item->Construct(type, i);
  }
  if (auto* scroll = GetComponentInChildren<Engine::UI::ScrollRect>()) scroll->ScrollToTop();
  StaticBus<EventUIShopSkin>::Post(EventUIShopSkin(SkinEquip(type, 0)));
}

}  // namespace Game
