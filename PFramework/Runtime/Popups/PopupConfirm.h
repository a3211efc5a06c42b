#pragma once
// A yes-or-no question. The answer reaches the callback once the popup has
// closed: true only after Yes; No, the back key and a background click answer
// false. Both buttons close it even when closing is otherwise not allowed.
#include <functional>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace PFramework::Runtime {

class PopupConfirm : public PopupBehaviour {
 public:
  void Construct(const std::string& header, const std::string& content, std::function<void(bool)> onConfirm);

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void BtnYes_OnClick();
  void BtnNo_OnClick();
  void Popup_OnClosed();

  Engine::Ref<Engine::UI::Text> _txtHeader;
  Engine::Ref<Engine::UI::Text> _txtContent;
  Engine::Ref<Engine::UI::Button> _btnYes;
  Engine::Ref<Engine::UI::Button> _btnNo;
  std::function<void(bool)> _onConfirm;
  bool _confirmed = false;
};

}  // namespace PFramework::Runtime
