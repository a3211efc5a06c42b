#pragma once
// The pulsing badge on a menu button whose feature is ready (the shop's free
// coins, the free spin, new gifts). It checks again whenever the feature's
// stored time changes, not as time passes, so a badge once hidden stays
// hidden until then or until the screen is built again.
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UINotification : public PFramework::Runtime::MonoCached {
 public:
  enum class Type : int { DailyReward = 0, Spin = 1, Gift = 2 };

  static constexpr float s_scaleValue = 1.1f;
  static constexpr float s_scaleDuration = 0.15f;

  static bool IsAvailable(Type type);

  void Fields(Engine::FieldVisitor& v) override { v("_type", _type); }
  void Awake() override;
  void OnDestroy() override;

 private:
  void WatchedTime_OnValueChanged(int64_t) { Refresh(); }
  void Refresh();

  Type _type = Type::DailyReward;
  Engine::TweenHandle _tween;
};

}  // namespace Game
