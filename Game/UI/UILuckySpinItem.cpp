/*
 * Fills one wheel slot from its config as either a skin or a coin prize. Construct runs again on
 * the same item after a skin is won, so it sets the visibility of both pictures each time.
 */
#include "Game/UI/UILuckySpinItem.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UILuckySpinItem::Fields(Engine::FieldVisitor& v) {
  v("_text", _text);
  v("_skinPreview", _skinPreview);
  v("_image", _image);
  v("_halo", _halo);
  v("_coin1", _coin1);
  v("_coin2", _coin2);
  v("_coin3", _coin3);
  v("_coin4", _coin4);
}

void UILuckySpinItem::Construct(const UILuckySpinItemConfig& config) {
  const bool skin = config.IsSkin();
  if (_skinPreview) _skinPreview->gameObject()->SetActive(skin);
  if (_image) _image->gameObject()->SetActive(!skin);
  if (_halo) _halo->SetActive(skin && config.GetSkinType() == SkinType::Premium);
  if (skin) {
    if (_skinPreview) {
      _skinPreview->SetSkin(config.GetSkinType(), config.Value());
      _skinPreview->SetEnabledEffect(false);
    }
    if (_text) _text->set_text(kSkinText);
    return;
  }
  if (_text) _text->set_text(PFramework::Runtime::Format(kCoinFormat, config.Value()));
  if (!_image) return;
  // Taken once, before the first set_sprite below; a later read could return a tier picture
  // instead of the authored one.
  if (!_coinDefault) _coinDefault = _image->sprite();
  const int amount = config.Value();
  // The first matching tier wins: 4500 shows _coin3, 5000 shows _coin4, and 500 keeps the authored
  // picture.
  Engine::Sprite* picture = amount > 4999   ? _coin4.get()
                            : amount >= 4000 ? _coin3.get()
                            : amount >= 3000 ? _coin2.get()
                            : amount >= 2000 ? _coin1.get()
                                             : _coinDefault;
  // An unassigned tier picture falls back to the authored one.
  _image->set_sprite(picture ? picture : _coinDefault);
  _image->SetNativeSize();
}

}  // namespace Game
