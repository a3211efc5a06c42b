#pragma once
// "Level 3": the current level's number, counted from 1.
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextLevel : public PFramework::Runtime::UITextBase {
 public:
  static constexpr const char* s_format = "Level {0}";
  void Awake() override;
};

}  // namespace Game
