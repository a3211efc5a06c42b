#pragma once
// Opens a web address in the browser.
#include <string>

#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace PFramework::Runtime {

class UIButtonOpenURL : public UIButtonBase {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    UIButtonBase::Fields(v);
    v("_strURL", _strURL);
  }

 protected:
  void Button_OnClick() override;

 private:
  std::string _strURL;
};

}  // namespace PFramework::Runtime
