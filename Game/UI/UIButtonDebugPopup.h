#pragma once
// The testers' hidden door to the debug popup (the version text in the
// settings): the tenth tap opens the popup, and every tap after it again.
#include <cstdint>

#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonDebugPopup : public PFramework::Runtime::UIButtonBase {
 public:
  static constexpr int32_t kTapsToOpen = 10;

 protected:
  void Button_OnClick() override;

 private:
  int32_t _touchTime = 0;
};

}  // namespace Game
