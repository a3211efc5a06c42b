/*
 * Shows a pulsing badge while the spin, gift or daily reward chosen by _type is ready. Awake
 * starts the pulse, sets the visibility and then listens to the stored time behind that type, so
 * WatchedTime and IsAvailable must agree on what each type means.
 */
#include "Game/UI/UINotification.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "Game/UI/UIGift.h"
#include "Game/UI/UILuckySpin.h"
#include "Game/UI/UIShopDailyReward.h"

namespace Game {

namespace {
// Returns a reference so that listeners are added to and removed from the stored value itself.
// DailyReward leaves the switch and takes the final return.
PFramework::Runtime::PValue<int64_t>& WatchedTime(UINotification::Type type) {
  switch (type) {
    case UINotification::Type::Spin: return DataGame::LuckySpinTimeValue();
    case UINotification::Type::Gift: return DataGame::GiftRefreshTimeValue();
    case UINotification::Type::DailyReward: break;
  }
  return DataGame::ShopDailyRewardTimeValue();
}
}  // namespace

bool UINotification::IsAvailable(Type type) {
  switch (type) {
    case Type::Spin: return UILuckySpin::TimeRemain() <= 0.0f;
    case Type::Gift: return UIGift::IsRefreshAvailable();
    case Type::DailyReward: break;
  }
  return UIShopDailyReward::IsAvailable();
}

void UINotification::Awake() {
  // Loops without end, so OnDestroy has to kill it.
  _tween = Engine::Tweens::Scale(TransformCached(), s_scaleValue, s_scaleDuration)
               .SetLoops(-1, Engine::LoopType::Yoyo)
               .SetUpdate(true);
  Refresh();
  WatchedTime(_type).OnValueChanged.Add(this, &UINotification::WatchedTime_OnValueChanged);
}

void UINotification::OnDestroy() {
  _tween.Kill();
  // _type must still be what it was in Awake, or the listener would stay behind on another value.
  WatchedTime(_type).OnValueChanged.Remove(this, &UINotification::WatchedTime_OnValueChanged);
}

void UINotification::Refresh() { GameObjectCached()->SetActive(IsAvailable(_type)); }

}  // namespace Game
