/*
 * Ties one grid card to a skin and redraws it from DataGame. Construct must set the skin before
 * the card means anything; after that a tap posts EventUIShopSkin, and each subscribed card
 * compares that skin with its own. The card that loses the frame or the worn mark is thus redrawn
 * by the same event as the one that gains it.
 */
#include "Game/UI/UIShopSkinItem.h"

#include "Game/Data/DataGame.h"
#include "Game/Data/EventSkinEquip.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIShopSkinItem::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_imgBG", _imgBG);
  v("_objLocked", _objLocked);
  v("_objSelected", _objSelected);
  v("_objFocused", _objFocused);
  v("_playerPreview", _playerPreview);
  v("_sprNormal", _sprNormal);
  v("_sprPremium", _sprPremium);
  v("_colorLocked", _colorLocked);
}

void UIShopSkinItem::Awake() {
  UIButtonBase::Awake();
  StaticBus<EventUIShopSkin>::Subscribe(this, &UIShopSkinItem::StaticBus_UIShopSkin);
}

void UIShopSkinItem::OnDestroy() {
  StaticBus<EventUIShopSkin>::Unsubscribe(this, &UIShopSkinItem::StaticBus_UIShopSkin);
}

void UIShopSkinItem::Construct(SkinType type, int id) {
  _skin = SkinEquip(type, id);
  if (_playerPreview) {
    // SetSkin may light the flames for the fire skin, so they are put out after it; in the other
    // order they would stay lit on the card.
    _playerPreview->SetSkin(_skin);
    _playerPreview->SetEnabledEffect(false);
  }
  UpdateView();
}

bool UIShopSkinItem::Owned() const { return DataGame::GetSkinData(_skin).IsUnlocked(); }

void UIShopSkinItem::Button_OnClick() {
  // An owned skin is made current before the selection is posted, because the cards read
  // SkinCurrent when they redraw. A locked one is only selected.
  if (Owned()) {
    DataGame::SetSkinCurrent(_skin);
    StaticBus<EventSkinEquip>::Post();
  }
  StaticBus<EventUIShopSkin>::Post(EventUIShopSkin(_skin));
}

void UIShopSkinItem::StaticBus_UIShopSkin(const EventUIShopSkin* event) {
  if (_objFocused) _objFocused->SetActive(event->Skin().IsEqual(_skin));
  UpdateView();
}

void UIShopSkinItem::UpdateView() {
  const bool worn = DataGame::SkinCurrent().IsEqual(_skin);
  const bool owned = Owned();
  if (_objSelected) _objSelected->SetActive(worn);
  // A skin on trial is worn but not owned: it shows the tick, no padlock, and full colour.
  if (_objLocked) _objLocked->SetActive(!owned && !worn);
  const Engine::Color colour = owned || worn ? Engine::Color::white() : _colorLocked;
  if (_imgBG) {
    _imgBG->set_sprite(_skin.Type() == SkinType::Premium ? _sprPremium.get() : _sprNormal.get());
    _imgBG->set_color(colour);
  }
  if (_playerPreview && _playerPreview->SkeletonGraphic()) _playerPreview->SkeletonGraphic()->set_color(colour);
}

}  // namespace Game
