/*
 * Draws one gift from its stored data and writes taps and watched adverts back to it. UpdateItem
 * is the single place that sets face, preview and buttons; Construct, the flip and each counted
 * advert end in it. A tap stores the reveal at once but leaves the redraw to the flip.
 */
#include "Game/UI/UIGiftItem.h"

#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UIGiftItem::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_imgBG", _imgBG);
  v("_skinPreview", _skinPreview);
  v("_objUnlock", _objUnlock);
  v("_objUnlocked", _objUnlocked);
  v("_sprNotRevealed", _sprNotRevealed);
  v("_sprNormal", _sprNormal);
  v("_sprPremium", _sprPremium);
}

void UIGiftItem::Awake() {
  UIButtonBase::Awake();
  if (_objUnlock) _objUnlock->OnReward().Add(this, &UIGiftItem::BtnUnlock_OnReward);
}

void UIGiftItem::OnDestroy() {
  _tween.Kill();
  if (_objUnlock) _objUnlock->OnReward().Remove(this, &UIGiftItem::BtnUnlock_OnReward);
}

void UIGiftItem::Construct(SkinType type, int id, DataGift* data) {
  _type = type;
  _id = id;
  _data = data;
  UpdateItem();
}

bool UIGiftItem::IsUnlocked() const {
  // Ownership counts too, so a dealt skin the player already has shows as unlocked with no adverts
  // watched.
  return DataGame::GetSkinData(_type, _id).IsUnlocked() || (_data && _data->AdsCount() >= AdsNeeded());
}

void UIGiftItem::UpdateItem() {
  const bool revealed = _data && _data->Revealed();
  if (_imgBG) {
    const Engine::AssetRef<Engine::Sprite>& face =
        !revealed ? _sprNotRevealed : (_type == SkinType::Premium ? _sprPremium : _sprNormal);
    _imgBG->set_sprite(face.get());
  }
  if (_skinPreview) {
    _skinPreview->gameObject()->SetActive(revealed);
    _skinPreview->SetSkin(_type, _id);
  }
  // A face-down card shows neither the unlock button nor the unlocked mark; a revealed one shows
  // exactly one of them.
  const bool unlock = revealed && !IsUnlocked();
  if (_objUnlock) {
    _objUnlock->gameObject()->SetActive(unlock);
    // The count and its drop shadow.
    std::vector<Engine::UI::Text*> texts;
    _objUnlock->gameObject()->GetComponentsInChildren(texts, true);
    // A Premium card with two adverts watched reads "2/5", a Coin card "2/3".
    const std::string progress = PFramework::Runtime::Format(s_formatProgress, _data ? _data->AdsCount() : 0, AdsNeeded());
    for (Engine::UI::Text* text : texts) text->set_text(progress);
  }
  if (_objUnlocked) _objUnlocked->SetActive(revealed && !unlock);
}

void UIGiftItem::Button_OnClick() {
  UIButtonBase::Button_OnClick();
  // A revealed card does not flip again.
  if (!_data || _data->Revealed()) return;
  _data->SetRevealed(true);
  // Edge-on halfway, when the face changes.
  Engine::Transform* self = transform();
  _tween.Kill();
  // Two yoyo loops take the width to 0 in 0.4 seconds and back in another 0.4. The step callback
  // first fires edge-on, which hides the change of face; its second call redraws the same state.
  _tween = Engine::Tweens::To([self] { return self->localScale().x; },
                              [self](float x) {
                                Engine::Vector3 scale = self->localScale();
                                scale.x = x;
                                self->set_localScale(scale);
                              },
                              0.0f, kFlipDuration)
               .SetEase(Engine::Ease::InSine)
               .SetLoops(2, Engine::LoopType::Yoyo)
               .OnStepComplete([this] { UpdateItem(); });
}

void UIGiftItem::BtnUnlock_OnReward(bool rewarded) {
  if (!rewarded || !_data) return;
  _data->SetAdsCount(_data->AdsCount() + 1);
  if (IsUnlocked()) {
    GameHelper::UnlockAndEquipSkin(_type, _id);
    // A Coin card on 2 adverts reaches 3 here, unlocks and returns to 0. Without the reset the
    // next skin dealt onto this gift would count as unlocked, because a deal keeps the advert
    // count.
    _data->SetAdsCount(0);
  }
  UpdateItem();
}

}  // namespace Game
