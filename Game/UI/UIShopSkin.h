#pragma once
// The shop's grid of one kind of skin (tabs 1, 2 and 3: Premium, Rescue,
// Coin). Items are made once and reused between tabs; the ones a kind does
// not need are hidden. Inactive on any other tab.
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Transform.h"
#include "Game/Events/EventUIShopTab.h"
#include "Game/UI/UIShopSkinItem.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIShopSkin : public PFramework::Runtime::MonoCached {
 public:
  // The tab answered by a kind of skin, and back; -1 / false for the others.
  static int TabOf(SkinType type) { return static_cast<int>(type) + 1; }
  static bool TypeOf(int tabIndex, SkinType& type);

  void Construct(SkinType type);
  const std::vector<Engine::Ref<UIShopSkinItem>>& Items() const { return _items; }

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void StaticBus_UIShopTab(const EventUIShopTab* event);

 private:
  Engine::Ref<Engine::Transform> _root;
  Engine::AssetRef<Engine::Template> _objItemPrefab;
  std::vector<Engine::Ref<UIShopSkinItem>> _items;
};

}  // namespace Game
