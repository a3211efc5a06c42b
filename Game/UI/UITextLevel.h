#pragma once
// "Level 3": the current level's number, counted from 1; a challenge level
// reads as the challenge day it is ("Day 3").
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextLevel : public PFramework::Runtime::UITextBase {
 public:
  static constexpr const char* s_format = "Level {0}";
  static constexpr const char* s_formatChallenge = "Day {0}";
  void Awake() override;
};

}  // namespace Game
