#include "Game/UI/UILuckyChest.h"

#include <optional>

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/SkinFactory.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"

namespace Game {

using PFramework::Runtime::ListExtensions;

void UILuckyChest::Fields(Engine::FieldVisitor& v) {
  v("_skinPreview", _skinPreview);
  v("_items", _items);
  v("_rewardCoins", _rewardCoins);
}

void UILuckyChest::Awake() {
  const std::optional<SkinEquip> skin = SkinFactory::GetRandomAvailableSkin();
  if (skin && _skinPreview) _skinPreview->SetSkin(*skin);
  std::erase_if(_items, [](const Engine::Ref<UILuckyChestItem>& item) { return !item; });
  ListExtensions::Shuffle(_items);
  for (size_t i = 0; i < _items.size(); ++i) {
    const bool last = i + 1 == _items.size();
    // The menu offers the chests only while a skin is left to win; without one the last chest holds coins too.
    if (last && skin) {
      _items[i]->Construct(UILuckyChestConfig(*skin));
      continue;
    }
    const int coin = _rewardCoins.empty() ? 0 : ListExtensions::GetClamp(_rewardCoins, static_cast<int>(i));
    _items[i]->Construct(UILuckyChestConfig(coin));
  }
}

}  // namespace Game
