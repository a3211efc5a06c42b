#pragma once
// Marks an interface group that the testers' transparent switch hides: the
// group's alpha is 0 while DataGame.UITransparent is set and 1 otherwise,
// following every change for as long as the object lives.
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UITransparent : public PFramework::Runtime::MonoCached {
 public:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UITransparent_OnValueChanged(bool transparent);

  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace Game
