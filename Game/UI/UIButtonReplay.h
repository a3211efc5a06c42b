#pragma once
// Plays the current level again from its start.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonReplay : public PFramework::Runtime::UIButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace Game
