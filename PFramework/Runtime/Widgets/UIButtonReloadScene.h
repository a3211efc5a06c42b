#pragma once
// Reloads the active scene through the scene transition.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace PFramework::Runtime {

class UIButtonReloadScene : public UIButtonBase {
 protected:
  void Button_OnClick() override;
};

}  // namespace PFramework::Runtime
