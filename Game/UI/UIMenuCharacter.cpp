/*
 * Runs a carousel over _skins with _index as its cursor. Build makes the list and picks the
 * starting entry, Next and Previous move the cursor, and UpdateView redraws from Shown, so it has
 * to follow a change to either. An equip event rebuilds the list, which also resets the cursor.
 */
#include "Game/UI/UIMenuCharacter.h"

#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIMenuCharacter::Fields(Engine::FieldVisitor& v) {
  v("_btnNext", _btnNext);
  v("_btnPrevious", _btnPrevious);
  v("_btnTry", _btnTry);
  v("_skinPreview", _skinPreview);
}

void UIMenuCharacter::Awake() {
  if (_btnNext) _btnNext->onClick().Add(this, &UIMenuCharacter::Next);
  if (_btnPrevious) _btnPrevious->onClick().Add(this, &UIMenuCharacter::Previous);
  if (_btnTry)
    if (auto* tryButton = _btnTry->GetComponent<UIButtonRewardAds>())
      tryButton->OnReward().Add(this, &UIMenuCharacter::Try_OnReward);
  Build();
  UpdateView();
  StaticBus<EventSkinEquip>::Subscribe(this, &UIMenuCharacter::StaticBus_SkinEquip);
}

void UIMenuCharacter::OnDestroy() {
  // Unsubscribed first, so an equip event raised by the change below cannot rebuild the list
  // during teardown.
  StaticBus<EventSkinEquip>::Unsubscribe(this, &UIMenuCharacter::StaticBus_SkinEquip);
  // Leaving the menu on an owned skin wears it; a locked one is only worn after an advert.
  if (_index > 0 && Owned(Shown())) DataGame::SetSkinCurrent(Shown());
}

const SkinEquip& UIMenuCharacter::Shown() const {
  return _index == 0 || _skins.empty() ? DataGame::SkinCurrent() : _skins[static_cast<size_t>(_index)];
}

void UIMenuCharacter::StaticBus_SkinEquip(const EventSkinEquip*) {
  Build();
  UpdateView();
}

bool UIMenuCharacter::Owned(const SkinEquip& skin) const { return DataGame::GetSkinData(skin).IsUnlocked(); }

void UIMenuCharacter::Build() {
  const SkinEquip worn = DataGame::SkinCurrent();
  // The worn skin is not repeated further on: with Premium 1 worn and three Premium skins, the
  // list starts Premium 1, 0, 2.
  _skins.assign(1, worn);
  for (SkinType type : {SkinType::Premium, SkinType::Rescue, SkinType::Coin}) {
    const auto* configs = SkinFactory::GetSkinConfigs(type);
    for (int id = 0; configs && id < static_cast<int>(configs->size()); ++id)
      if (!worn.IsEqual(SkinEquip(type, id))) _skins.emplace_back(type, id);
  }
  _index = 0;
  // Below a count of 2 the carousel opens on the worn skin; from 2 on it opens on a random locked
  // one, if there is one.
  if (DataGame::GameOpenTimeCount() < 2) return;
  std::vector<int> locked;
  for (int i = 0; i < static_cast<int>(_skins.size()); ++i)
    if (!Owned(_skins[static_cast<size_t>(i)])) locked.push_back(i);
  if (!locked.empty()) _index = PFramework::Runtime::ListExtensions::GetRandom(locked);
}

void UIMenuCharacter::UpdateView() {
  if (_skins.empty()) return;
  const SkinEquip& shown = Shown();
  if (_skinPreview) _skinPreview->SetSkin(shown);
  // A skin on trial is worn while still locked, so testing ownership alone would go on offering
  // the advert for it.
  if (_btnTry) _btnTry->SetActive(!Owned(shown) && !shown.IsEqual(DataGame::SkinCurrent()));
}

void UIMenuCharacter::Next() {
  if (_skins.empty()) return;
  _index = (_index + 1) % static_cast<int>(_skins.size());
  UpdateView();
}

void UIMenuCharacter::Previous() {
  if (_skins.empty()) return;
  const int n = static_cast<int>(_skins.size());
  // Adding n keeps the index from going negative: with five skins, 0 goes to (0 + 5 - 1) % 5 = 4.
  _index = (_index + n - 1) % n;
  UpdateView();
}

void UIMenuCharacter::Try_OnReward(bool rewarded) {
  // Without a reward nothing is worn and no level is loaded.
  if (!rewarded || _skins.empty()) return;
  DataGame::SetSkinCurrent(Shown());
  GameHelper::LoadGameLastest();
  UpdateView();
}

}  // namespace Game
