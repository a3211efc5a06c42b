#pragma once
// A tester's button: moves the stored checkpoint by `_delta` and reloads the
// game scene there. Hidden in the first scene, where no level is played.
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonChangeCheckpoint : public PFramework::Runtime::UIButtonBase {
 public:
  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Button_OnClick() override;

 private:
  int _delta = 1;
};

}  // namespace Game
