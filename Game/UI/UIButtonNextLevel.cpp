#include "Game/UI/UIButtonNextLevel.h"

#include "Game/Ads/AdsHelper.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"

namespace Game {

void UIButtonNextLevel::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_btnChallenge", _btnChallenge);
}

void UIButtonNextLevel::Button_OnClick() {
  // One press: the advert and the scene load take a moment.
  if (Engine::UI::Button* button = Button()) button->set_interactable(false);
  if (GameResult::AdShowed) {
    NextLevel();
    return;
  }
  Engine::Ref<UIButtonNextLevel> self(this);
  AdsHelper::ShowInterstitial(
      [self] {
        if (self) self->NextLevel();
      },
      AdsInterstitialPlacement::Level_Result);
}

void UIButtonNextLevel::NextLevel() {
  if (!DataGame::LevelChallenge()) {
    GameHelper::LoadGame(DataGame::LevelIndex() + 1, false);
    return;
  }
  // The next day is chosen on the challenge screen; without one, in the menu.
  if (_btnChallenge)
    _btnChallenge->onClick().Invoke();
  else
    GameHelper::LoadMenu();
}

}  // namespace Game
