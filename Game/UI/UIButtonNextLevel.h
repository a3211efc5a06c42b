#pragma once
// The result view's next-level button: after an interstitial (unless the
// level end already tried one), the next normal level; after a challenge day,
// the challenge screen.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonNextLevel : public PFramework::Runtime::UIButtonBase {
 public:
  void NextLevel();

  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Button_OnClick() override;

 private:
  Engine::Ref<Engine::UI::Button> _btnChallenge;  // opens the challenge screen
};

}  // namespace Game
