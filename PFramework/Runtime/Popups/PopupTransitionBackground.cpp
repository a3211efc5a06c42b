/*
 * Builds the dimming layer in code while the popup assembles its opening sequence, and returns the
 * tween that fades it in. The layer is a sibling of the popup, so moving or scaling the popup does
 * not carry it along, but destroying the popup does not remove it either; the closed event does
 * that.
 */
#include "PFramework/Runtime/Popups/PopupTransitionBackground.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace PFramework::Runtime {

Engine::TweenHandle PopupTransitionBackground::ConstructTransition(PopupBehaviour* popup) {
  _popup = popup;
  popup->OnClosed().Add(this, &PopupTransitionBackground::Popup_OnClosed);

  Engine::Transform* popupTransform = popup->TransformCached();
  Engine::GameObject* bg = Engine::GameObject::Create("BG", popupTransform->parent());
  // Taking over the popup's index pushes the popup one place up, so the layer is drawn behind it:
  // a popup at 3 moves to 4.
  bg->transform()->SetSiblingIndex(popupTransform->GetSiblingIndex());
  auto* rect = bg->AddComponent<Engine::UI::RectTransform>();
  // Over the whole popup root and past it, whatever the canvas scale.
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({1, 1});
  rect->set_anchoredPosition({0, 0});
  bg->transform()->set_localPosition({0, 0, 0});
  rect->set_sizeDelta(Engine::UI::Canvas::screenSize() * 2.0f);
  auto* image = bg->AddComponent<Engine::UI::Image>();
  auto* button = bg->AddComponent<Engine::UI::Button>();
  // Without a transition the button's states leave the image's colour to the fade.
  button->set_transition(Engine::UI::Selectable::Transition::None);
  button->onClick().Add(this, &PopupTransitionBackground::Background_OnClick);
  _objBG = bg;

  image->set_color(_color);
  Engine::Ref<Engine::UI::Image> ref = image;
  const float alpha = _color.a;
  // With the defaults and an open time of 0.4, alpha climbs evenly from 0 to 0.6 in 0.2.
  return Engine::Tweens::Value(0.0f, alpha, popup->OpenDuration() * _durationRatio,
                               [ref](float a) {
                                 // The layer can be gone while the tween still exists.
                                 if (!ref) return;
                                 Engine::Color c = ref->color();
                                 c.a = a;
                                 ref->set_color(c);
                               })
      .SetEase(Engine::Ease::Linear)
      .SetTarget(image);
}

void PopupTransitionBackground::Background_OnClick() {
  if (_closeOnClick && _popup && _popup->AllowClose()) _popup->Close();
}

void PopupTransitionBackground::Popup_OnClosed() {
  if (_objBG) Engine::Object::Destroy(_objBG.get());
  _objBG.reset();
}

void PopupTransitionBackground::Fields(Engine::FieldVisitor& v) {
  v("_closeOnClick", _closeOnClick);
  v("_color", _color);
  v("_durationRatio", _durationRatio);
}

}  // namespace PFramework::Runtime
