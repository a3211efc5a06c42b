/*
 * Asks the question and reports the answer through one event. The buttons only record the choice
 * and close the popup; the popup's closed event then raises the answer, so each way of closing
 * ends in the same place. Create fills in the text and callback after the popup has been made.
 */
#include "Game/UI/UIConfirm.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Assets/AssetDatabase.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

// Returns the live popup so that callers can add further listeners through OnConfirm(). When it
// returns null the callback has not been stored and will not be called, so a caller that waits for
// an answer must check the result.
UIConfirm* UIConfirm::Create(const std::string& msg, std::function<void(bool)> onConfirm) {
  // PrefabFactory's confirm slot holds the framework's titled question (PopupConfirm); this one has a message only.
  auto* popup = Engine::AssetDatabase::Load<Engine::Template>(kTemplate);
  if (!popup) {
    Engine::Debug::LogError("no confirm popup '" + std::string(kTemplate) + "' for '" + msg + "'");
    return nullptr;
  }
  auto* confirm = PFramework::Runtime::PopupHelper::Create<UIConfirm>(*popup);
  if (!confirm) return nullptr;
  if (confirm->_txtMain) confirm->_txtMain->set_text(msg);
  if (onConfirm) confirm->_onConfirm.Add(std::move(onConfirm));
  return confirm;
}

void UIConfirm::Fields(Engine::FieldVisitor& v) {
  v("_txtMain", _txtMain);
  v("_btnYes", _btnYes);
  v("_btnNo", _btnNo);
}

void UIConfirm::Awake() {
  _popup = GetComponent<PFramework::Runtime::PopupBehaviour>();
  if (_btnYes) _btnYes->onClick().Add(this, &UIConfirm::BtnYes_OnClick);
  if (_btnNo) _btnNo->onClick().Add(this, &UIConfirm::BtnNo_OnClick);
  if (_popup) _popup->OnClosed().Add(this, &UIConfirm::Popup_OnClosed);
}

void UIConfirm::OnDestroy() {
  if (_btnYes) _btnYes->onClick().Remove(this, &UIConfirm::BtnYes_OnClick);
  if (_btnNo) _btnNo->onClick().Remove(this, &UIConfirm::BtnNo_OnClick);
  if (_popup) _popup->OnClosed().Remove(this, &UIConfirm::Popup_OnClosed);
}

void UIConfirm::BtnYes_OnClick() {
  // Set before closing, because the closed handler reads it and may run inside ForceClose().
  _isYes = true;
  if (_popup) _popup->ForceClose();
}

void UIConfirm::BtnNo_OnClick() {
  _isYes = false;
  if (_popup) _popup->ForceClose();
}

// With neither button pressed, _isYes still has its initial false.
void UIConfirm::Popup_OnClosed() { _onConfirm.Invoke(_isYes); }

}  // namespace Game
