#pragma once
// Changes to a scene by build index, through the scene transition.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace PFramework::Runtime {

class UIButtonLoadScene : public UIButtonBase {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    UIButtonBase::Fields(v);
    v("_sceneIndex", _sceneIndex);
  }

 protected:
  void Button_OnClick() override;

 private:
  int _sceneIndex = 0;
};

}  // namespace PFramework::Runtime
