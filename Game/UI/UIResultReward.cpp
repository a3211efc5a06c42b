#include "Game/UI/UIResultReward.h"

#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameResult.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UIResultReward::Fields(Engine::FieldVisitor& v) {
  UIButtonRewardAds::Fields(v);
  v("_txtMain", _txtMain);
}

void UIResultReward::Awake() {
  UIButtonRewardAds::Awake();
  _reward = 2 * GameResult::CoinReward;
  if (_txtMain) _txtMain->set_text(PFramework::Runtime::Format(s_format, _reward));
  if (_reward <= 0) GameObjectCached()->SetActive(false);
}

void UIResultReward::HandleReward(bool success) {
  UIButtonRewardAds::HandleReward(success);
  if (!success) return;
  DataGame::AddResourceCoin(_reward);
  GameObjectCached()->SetActive(false);
}

}  // namespace Game
