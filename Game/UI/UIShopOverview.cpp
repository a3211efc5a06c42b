#include "Game/UI/UIShopOverview.h"

#include "Game/Data/DataGame.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UIShopSkin.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

using PFramework::Runtime::Format;
using PFramework::Runtime::StaticBus;

constexpr SkinType kTypes[] = {SkinType::Premium, SkinType::Rescue, SkinType::Coin};

void UIShopOverview::Fields(Engine::FieldVisitor& v) {
  v("_skinPreview", _skinPreview);
  v("_txtWorn", _txtWorn);
  v("_txtTotal", _txtTotal);
  v("_txtCounts", _txtCounts);
  v("_imgBars", _imgBars);
  v("_btnTabs", _btnTabs);
}

void UIShopOverview::Awake() {
  for (size_t i = 0; i < _btnTabs.size() && i < std::size(kTypes); ++i)
    if (_btnTabs[i]) {
      const int tab = UIShopSkin::TabOf(kTypes[i]);
      _btnTabs[i]->onClick().Add([tab] { StaticBus<EventUIShopTab>::Post(EventUIShopTab(tab)); });
    }
  StaticBus<EventUIShopTab>::Subscribe(this, &UIShopOverview::StaticBus_UIShopTab);
  StaticBus<EventSkinEquip>::Subscribe(this, &UIShopOverview::StaticBus_SkinEquip);
  UpdateView();
}

void UIShopOverview::OnDestroy() {
  StaticBus<EventUIShopTab>::Unsubscribe(this, &UIShopOverview::StaticBus_UIShopTab);
  StaticBus<EventSkinEquip>::Unsubscribe(this, &UIShopOverview::StaticBus_SkinEquip);
}

void UIShopOverview::StaticBus_UIShopTab(const EventUIShopTab* event) {
  GameObjectCached()->SetActive(event->Index() == 0);
  if (event->Index() == 0) UpdateView();
}

void UIShopOverview::StaticBus_SkinEquip(const EventSkinEquip*) { UpdateView(); }

void UIShopOverview::UpdateView() {
  const SkinEquip& worn = DataGame::SkinCurrent();
  if (_skinPreview) _skinPreview->SetSkin(worn);
  if (_txtWorn) _txtWorn->set_text(DataGame::GetSkinData(worn).IsUnlocked() ? "YOUR RIDER" : "YOUR RIDER (ON TRIAL)");
  int ownedAll = 0, countAll = 0;
  for (size_t i = 0; i < std::size(kTypes); ++i) {
    const auto* configs = SkinFactory::GetSkinConfigs(kTypes[i]);
    const int count = configs ? static_cast<int>(configs->size()) : 0;
    int owned = 0;
    for (int id = 0; id < count; ++id)
      if (DataGame::GetSkinData(kTypes[i], id).IsUnlocked()) ++owned;
    ownedAll += owned;
    countAll += count;
    if (i < _txtCounts.size() && _txtCounts[i]) _txtCounts[i]->set_text(Format("{0}/{1}", owned, count));
    if (i < _imgBars.size() && _imgBars[i])
      _imgBars[i]->set_fillAmount(count > 0 ? static_cast<float>(owned) / static_cast<float>(count) : 0.0f);
  }
  if (_txtTotal) _txtTotal->set_text(Format("{0} of {1} skins collected", ownedAll, countAll));
}

}  // namespace Game
