#include "Game/UI/UIRate.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/TimeManager.h"

namespace Game {

void UIRate::Fields(Engine::FieldVisitor& v) {
  v("_btnYes", _btnYes);
  v("_btnNo", _btnNo);
}

void UIRate::Awake() {
  _popup = GetComponent<PFramework::Runtime::PopupBehaviour>();
  TimeManager::Pause();
  if (_btnYes) _btnYes->onClick().Add(this, &UIRate::BtnYes_OnClick);
  if (_btnNo) _btnNo->onClick().Add(this, &UIRate::BtnNo_OnClick);
}

void UIRate::OnDestroy() {
  if (_btnYes) _btnYes->onClick().Remove(this, &UIRate::BtnYes_OnClick);
  if (_btnNo) _btnNo->onClick().Remove(this, &UIRate::BtnNo_OnClick);
  TimeManager::Resume();
}

void UIRate::BtnNo_OnClick() {
  if (_popup) _popup->ForceClose();
}

void UIRate::BtnYes_OnClick() {
  _selected = true;
  DataGame::SetRateDone(true);
  GameHelper::OpenStore();
}

void UIRate::OnApplicationFocus(bool focused) {
  if (focused && _selected && _popup) _popup->ForceClose();
}

}  // namespace Game
