#pragma once
// "Your Time: 12.35sec": the last run's scored time.
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextTimeResult : public PFramework::Runtime::UITextBase {
 public:
  static constexpr const char* s_format = "Your Time: {0:0.00}sec";
  void Awake() override;
};

}  // namespace Game
