/*
 * Paints one level button from the level's saved data and acts on its tap. Construct can run again
 * with another index, since the grid reuses its items for each page, so it sets each part for both
 * the locked and the unlocked case.
 */
#include "Game/UI/UILevelSelectionItem.h"

#include <string>

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Toast/UINotificationText.h"

namespace Game {

void UILevelSelectionItem::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_txtLevel", _txtLevel);
  v("_imgBG", _imgBG);
  v("_imgStars", _imgStars);
  v("_objStarRoot", _objStarRoot);
  v("_objLocked", _objLocked);
  v("_objRoot", _objRoot);
  v("_sprLocked", _sprLocked);
  v("_sprUnlocked", _sprUnlocked);
  v("_sprCompleted", _sprCompleted);
  v("_sprStarOn", _sprStarOn);
  v("_sprStarOff", _sprStarOff);
}

void UILevelSelectionItem::Construct(int levelIndex) {
  _levelIndex = levelIndex;
  // Kept for Button_OnClick, which decides by this data between loading the level and the notice.
  _data = DataGame::GetLevelData(levelIndex, false);
  const bool unlocked = _data.IsUnlocked();
  if (_txtLevel) {
    _txtLevel->set_text(std::to_string(levelIndex + 1));
    _txtLevel->gameObject()->SetActive(unlocked);
  }
  // Completed is tested first, so it wins over unlocked.
  if (_imgBG) _imgBG->set_sprite((_data.IsCompleted() ? _sprCompleted : unlocked ? _sprUnlocked : _sprLocked).get());
  if (_objLocked) _objLocked->SetActive(!unlocked);
  if (_objStarRoot) _objStarRoot->SetActive(unlocked);
  // With a star count of 2, images 0 and 1 get the on sprite and later ones the off sprite.
  for (size_t k = 0; k < _imgStars.size(); ++k)
    if (_imgStars[k])
      _imgStars[k]->set_sprite((static_cast<int>(k) < _data.StarCount() ? _sprStarOn : _sprStarOff).get());
}

void UILevelSelectionItem::SetVisible(bool isVisible) {
  if (_objRoot) _objRoot->SetActive(isVisible);
}

void UILevelSelectionItem::Button_OnClick() {
  UIButtonBase::Button_OnClick();
  if (_data.IsUnlocked()) GameHelper::LoadGame(_levelIndex, false);
  else UINotificationText::Push(Constants::NotificationLevelLocked);
}

}  // namespace Game
