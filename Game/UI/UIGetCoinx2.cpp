/*
 * Open creates the popup and hands it the amount, which Construct stores and writes into the
 * message. Declining just closes the popup, while a completed advert closes it and adds coins
 * based on the stored amount. Both buttons are hooked up in Awake and released in OnDestroy.
 */
#include "Game/UI/UIGetCoinx2.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/PrefabFactory.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UIGetCoinx2::Fields(Engine::FieldVisitor& v) {
  v("_btnNo", _btnNo);
  v("_btnDoubleCoin", _btnDoubleCoin);
  v("_txtMain", _txtMain);
}

// Returns null when there is no template or creation fails, so callers must check the result.
UIGetCoinx2* UIGetCoinx2::Open(int coin) {
  const Engine::Template* popup = PrefabFactory::UIPopupGetCoin();
  UIGetCoinx2* opened = popup ? PFramework::Runtime::PopupHelper::Create<UIGetCoinx2>(*popup) : nullptr;
  if (opened) opened->Construct(coin);
  return opened;
}

void UIGetCoinx2::Construct(int coin) {
  _coin = coin;
  if (_txtMain) _txtMain->set_text(PFramework::Runtime::Format(s_format, coin));
}

void UIGetCoinx2::Awake() {
  _popup = GetComponent<PFramework::Runtime::PopupBehaviour>();
  if (_btnNo) _btnNo->onClick().Add(this, &UIGetCoinx2::BtnNo_OnClick);
  if (_btnDoubleCoin) _btnDoubleCoin->OnReward().Add(this, &UIGetCoinx2::BtnDoubleCoin_OnReward);
}

void UIGetCoinx2::OnDestroy() {
  if (_btnNo) _btnNo->onClick().Remove(this, &UIGetCoinx2::BtnNo_OnClick);
  if (_btnDoubleCoin) _btnDoubleCoin->OnReward().Remove(this, &UIGetCoinx2::BtnDoubleCoin_OnReward);
}

void UIGetCoinx2::BtnNo_OnClick() {
  // Nothing is paid here: the coins were credited before the popup opened.
  if (_popup) _popup->ForceClose();
}

void UIGetCoinx2::BtnDoubleCoin_OnReward(bool rewarded) {
  // Not rewarded: the offer stays open.
  if (!rewarded) return;
  if (_popup) _popup->ForceClose();
  DataGame::AddResourceCoin(2 * _coin);
}

}  // namespace Game
