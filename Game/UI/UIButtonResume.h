#pragma once
// Closes the popup it sits in (the pause popup's resume button).
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonResume : public PFramework::Runtime::UIButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace Game
