/*
 * Writes the level caption once, in Awake; a later change of level does not refresh it. Index 2
 * becomes number 3.
 */
#include "Game/UI/UITextLevel.h"

#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UITextLevel::Awake() {
  UITextBase::Awake();
  const char* format = DataGame::LevelChallenge() ? s_formatChallenge : s_format;
  if (Engine::UI::Text* text = Text()) text->set_text(PFramework::Runtime::Format(format, DataGame::LevelIndex() + 1));
}

}  // namespace Game
