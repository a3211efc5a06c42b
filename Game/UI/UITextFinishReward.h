#pragma once
// "+150": the coins the run won, counted up from 0 once the stars have lit.
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextFinishReward : public PFramework::Runtime::UITextBase {
 public:
  static constexpr const char* s_format = "+{0}";
  static constexpr float kDelay = 1.5f;     // seconds before counting
  static constexpr float kDuration = 1.0f;  // seconds of counting

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(int coins);

  Engine::Sequence _tween;
};

}  // namespace Game
