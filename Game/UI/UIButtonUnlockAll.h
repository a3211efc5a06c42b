#pragma once
// Testers' shortcuts past progress: open every normal level, or own every skin.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonUnlockAllLevel : public PFramework::Runtime::UIButtonBase {
 protected:
  void Button_OnClick() override;
};

class UIButtonUnlockAllSkin : public PFramework::Runtime::UIButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace Game
