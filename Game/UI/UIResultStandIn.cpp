#include "Game/UI/UIResultStandIn.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UIResultStandIn::Fields(Engine::FieldVisitor& v) {
  v("_starsOn", _starsOn);
  v("_txtCoins", _txtCoins);
  v("_objNewBestTime", _objNewBestTime);
  v("_btnNext", _btnNext);
  v("_btnClose", _btnClose);
}

void UIResultStandIn::Awake() {
  if (!GameResult::Available) {
    GameObjectCached()->SetActive(false);
    return;
  }
  GameResult::Available = false;
  for (size_t i = 0; i < _starsOn.size(); ++i)
    if (_starsOn[i]) _starsOn[i]->SetActive(static_cast<int>(i) < GameResult::StarCount);
  if (_txtCoins) _txtCoins->set_text(PFramework::Runtime::Format(s_formatCoins, GameResult::CoinReward));
  if (_objNewBestTime) _objNewBestTime->SetActive(GameResult::IsBestTime);
  if (_btnNext) _btnNext->onClick().Add(this, &UIResultStandIn::BtnNext_OnClick);
  if (_btnClose) _btnClose->onClick().Add(this, &UIResultStandIn::BtnClose_OnClick);
}

void UIResultStandIn::OnDestroy() {
  if (_btnNext) _btnNext->onClick().Remove(this, &UIResultStandIn::BtnNext_OnClick);
  if (_btnClose) _btnClose->onClick().Remove(this, &UIResultStandIn::BtnClose_OnClick);
}

void UIResultStandIn::BtnNext_OnClick() { GameHelper::LoadGame(DataGame::LevelIndex() + 1, DataGame::LevelChallenge()); }

void UIResultStandIn::BtnClose_OnClick() { GameObjectCached()->SetActive(false); }

}  // namespace Game
