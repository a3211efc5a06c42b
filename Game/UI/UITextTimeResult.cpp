/*
 * Fills the text once, in Awake, so a finish time set later is not shown.
 */
#include "Game/UI/UITextTimeResult.h"

#include "Game/Gameplay/GameResult.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UITextTimeResult::Awake() {
  UITextBase::Awake();
  if (Engine::UI::Text* text = Text()) text->set_text(PFramework::Runtime::Format(s_format, GameResult::FinishTime));
}

}  // namespace Game
