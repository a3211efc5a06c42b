#pragma once
// The rating prompt: holds the game paused while it is open. "Later" closes
// it; "Rate" opens the store page and the prompt is never offered again; it
// closes by itself once the player comes back from the store.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIRate : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;

  void BtnYes_OnClick();
  void BtnNo_OnClick();

 private:
  Engine::Ref<Engine::UI::Button> _btnYes, _btnNo;
  Engine::Ref<PFramework::Runtime::PopupBehaviour> _popup;
  bool _selected = false;
};

}  // namespace Game
