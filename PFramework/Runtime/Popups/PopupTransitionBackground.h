#pragma once
// A dimming layer behind the popup, twice the screen in each direction, that
// fades in with it and is removed once the popup has closed. A click on it
// closes the popup when both this and the popup allow it.
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Popups/PopupTransition.h"

namespace PFramework::Runtime {

class PopupTransitionBackground : public PopupTransition {
 public:
  Engine::TweenHandle ConstructTransition(PopupBehaviour* popup) override;
  void Fields(Engine::FieldVisitor& v) override;

  // The spawned layer (null before opening and after closing).
  Engine::GameObject* Background() const { return _objBG.get(); }

 private:
  void Background_OnClick();
  void Popup_OnClosed();

  bool _closeOnClick = true;
  Engine::Color _color{0.0f, 0.0f, 0.0f, 0.6f};
  float _durationRatio = 0.5f;
  Engine::Ref<PopupBehaviour> _popup;
  Engine::Ref<Engine::GameObject> _objBG;
};

}  // namespace PFramework::Runtime
