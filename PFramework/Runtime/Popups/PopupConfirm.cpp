/*
 * Turns a popup into a question with a remembered answer: Awake wires the buttons and the closed
 * event, Construct fills the texts and keeps the callback, and the closed event delivers the
 * answer. Unset texts, buttons or callback are skipped.
 */
#include "PFramework/Runtime/Popups/PopupConfirm.h"

namespace PFramework::Runtime {

void PopupConfirm::Awake() {
  PopupBehaviour::Awake();
  if (_btnNo) _btnNo->onClick().Add(this, &PopupConfirm::BtnNo_OnClick);
  if (_btnYes) _btnYes->onClick().Add(this, &PopupConfirm::BtnYes_OnClick);
  OnClosed().Add(this, &PopupConfirm::Popup_OnClosed);
}

void PopupConfirm::Construct(const std::string& header, const std::string& content,
                             std::function<void(bool)> onConfirm) {
  if (_txtHeader) _txtHeader->set_text(header);
  if (_txtContent) _txtContent->set_text(content);
  _onConfirm = std::move(onConfirm);
}

void PopupConfirm::BtnYes_OnClick() {
  // Set before closing starts, because Popup_OnClosed reads it at the end.
  _confirmed = true;
  HandleClose();
}

void PopupConfirm::BtnNo_OnClick() { HandleClose(); }

void PopupConfirm::Popup_OnClosed() {
  if (_onConfirm) _onConfirm(_confirmed);
}

void PopupConfirm::Fields(Engine::FieldVisitor& v) {
  PopupBehaviour::Fields(v);
  v("_txtHeader", _txtHeader);
  v("_txtContent", _txtContent);
  v("_btnYes", _btnYes);
  v("_btnNo", _btnNo);
}

}  // namespace PFramework::Runtime
