#pragma once
// The player's coins, counting to each new balance over 0.7 s of real time
// (so it counts while the game is paused), with group separators: "1,250".
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextCoin : public PFramework::Runtime::UITextBase {
 public:
  static constexpr float s_duration = 0.7f;
  static constexpr const char* s_format = "{0:n0}";

  int CurrentValue() const { return _currentValue; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void ResourceCoin_OnValueChanged(int coins);
  void Write(int value);

  Engine::TweenHandle _tween;
  int _currentValue = 0;
};

}  // namespace Game
