#pragma once
// A yes-or-no question in a popup; the answer is raised once the popup has
// closed (false for No, the back key or a tap outside).
//
//   UIConfirm::Create("Reset every key to its default?", [](bool yes) { ... });
#include <functional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIConfirm : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* kTemplate = "UIPopupConfirmMessage";
  // Null (logged) when the template is missing or the scene has no popup root.
  static UIConfirm* Create(const std::string& msg, std::function<void(bool)> onConfirm);

  Engine::Event<bool>& OnConfirm() { return _onConfirm; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 protected:
  virtual void BtnYes_OnClick();
  virtual void BtnNo_OnClick();
  virtual void Popup_OnClosed();

 private:
  Engine::Ref<Engine::UI::Text> _txtMain;
  Engine::Ref<Engine::UI::Button> _btnYes, _btnNo;
  Engine::Ref<PFramework::Runtime::PopupBehaviour> _popup;
  bool _isYes = false;
  Engine::Event<bool> _onConfirm;
};

}  // namespace Game
