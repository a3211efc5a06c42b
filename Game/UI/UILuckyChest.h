#pragma once
// The lucky-chest popup, offered by the menu after certain won levels: closed
// chests in a random order, one holding the grand-prize skin shown beside
// them, the others coin amounts.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Game/UI/UILuckyChestItem.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILuckyChest : public PFramework::Runtime::MonoCached {
 public:
  // The chests in the order they were filled: the last holds the skin.
  const std::vector<Engine::Ref<UILuckyChestItem>>& Items() const { return _items; }

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<UISkinPreview> _skinPreview;
  std::vector<Engine::Ref<UILuckyChestItem>> _items;
  std::vector<int> _rewardCoins;
};

}  // namespace Game
