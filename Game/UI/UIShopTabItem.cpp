/*
 * Applies a tab button's caption and its focused look. UIShopTab calls SetName when it creates the
 * button and SetFocused on each tab event.
 */
#include "Game/UI/UIShopTabItem.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"

namespace Game {

void UIShopTabItem::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_imgBG", _imgBG);
  v("_sprFocused", _sprFocused);
  v("_sprNormal", _sprNormal);
  v("_widthFocused", _widthFocused);
  v("_widthNormal", _widthNormal);
}

void UIShopTabItem::SetName(const std::string& name) {
  std::vector<Engine::UI::Text*> texts;
  GameObjectCached()->GetComponentsInChildren(texts, true);
  // Writes to all the texts found, so layered captions stay the same.
  for (Engine::UI::Text* text : texts) text->set_text(name);
}

void UIShopTabItem::SetFocused(bool focused) {
  // Sprite and width change together; a button without a RectTransform changes only its sprite.
  if (_imgBG) _imgBG->set_sprite(focused ? _sprFocused.get() : _sprNormal.get());
  if (auto* rect = GetComponent<Engine::UI::RectTransform>())
    PFramework::Runtime::RectTransformExtensions::SetWidth(rect, focused ? _widthFocused : _widthNormal);
}

}  // namespace Game
