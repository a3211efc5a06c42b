#pragma once
// "12/75": the stars won in the normal levels played so far, out of all there are.
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace Game {

class UITextStarCount : public PFramework::Runtime::UITextBase {
 public:
  static constexpr const char* s_format = "{0}/{1}";
  // The stars of the levels from the first up to the first locked one.
  static int UnlockedStars();

  void Awake() override;
};

}  // namespace Game
