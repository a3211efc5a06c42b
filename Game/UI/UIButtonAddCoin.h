#pragma once
// A tester's purse: each click adds `_amount` coins to the saved balance.
#include <cstdint>

#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonAddCoin : public PFramework::Runtime::UIButtonBase {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    UIButtonBase::Fields(v);
    v("_amount", _amount);
  }

 protected:
  void Button_OnClick() override;

 private:
  int32_t _amount = 10000;
};

}  // namespace Game
