/*
 * Offers one rescue skin and takes a single answer, either a rewarded unlock or a close. Both
 * paths close the offer and see that the opener's callback runs after the last popup involved.
 */
#include "Game/UI/UIGetRescueSkin.h"

#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UIGetRescueSkin::Fields(Engine::FieldVisitor& v) {
  v("_skinPreview", _skinPreview);
  v("_btnUnlock", _btnUnlock);
  v("_btnClose", _btnClose);
}

void UIGetRescueSkin::Awake() {
  _popup = GetComponent<PFramework::Runtime::PopupBehaviour>();
  if (_btnClose) _btnClose->onClick().Add(this, &UIGetRescueSkin::Close_OnClick);
  if (_btnUnlock)
    if (auto* unlock = _btnUnlock->GetComponent<UIButtonRewardAds>())
      unlock->OnReward().Add(this, &UIGetRescueSkin::Unlock_OnReward);
  // A level with no rescue skin tied to it keeps the current one, initially Rescue 0.
  SetSkin(SkinFactory::GetRescueSkinByLevel(DataGame::LevelIndex()).value_or(_skin));
}

void UIGetRescueSkin::SetSkin(const SkinEquip& skin) {
  _skin = skin;
  if (_skinPreview) _skinPreview->SetSkin(_skin);
}

void UIGetRescueSkin::Unlock_OnReward(bool rewarded) {
  // An unfinished advert leaves the offer open and unanswered, so the player can try again or
  // close.
  if (!rewarded || _answered) return;
  _answered = true;
  if (_popup) _popup->ForceClose();
  std::function<void()> onComplete = _onComplete;
  PFramework::Runtime::PopupBehaviour* newSkin = GameHelper::UnlockAndEquipSkin(_skin);
  if (!onComplete) return;
  if (newSkin)
    newSkin->OnClosed().Add([onComplete] { onComplete(); });
  else
    onComplete();
}

void UIGetRescueSkin::Close_OnClick() {
  if (_answered) return;
  _answered = true;
  std::function<void()> onComplete = _onComplete;
  // Subscribed before ForceClose, or the closing could pass unheard. The listener holds its own
  // copy of the callback.
  if (_popup && onComplete) _popup->OnClosed().Add([onComplete] { onComplete(); });
  if (_popup)
    _popup->ForceClose();
  else if (onComplete)
    onComplete();
}

}  // namespace Game
