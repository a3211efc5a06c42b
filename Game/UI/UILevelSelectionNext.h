#pragma once
// The menu's play button: plays the furthest unlocked level.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UILevelSelectionNext : public PFramework::Runtime::UIButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace Game
