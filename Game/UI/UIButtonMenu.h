#pragma once
// Goes back to the menu scene.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonMenu : public PFramework::Runtime::UIButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace Game
