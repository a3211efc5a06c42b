/*
 * Sums the stars and writes them once, in Awake, against a maximum of three per level.
 */
#include "Game/UI/UITextStarCount.h"

#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

int UITextStarCount::UnlockedStars() {
  int stars = 0;
  for (int i = 0; i < GameHelper::LevelCount(); ++i) {
    const DataLevel& level = DataGame::GetLevelData(i, false);
    // Levels past the first locked one are not looked at: 3, 2 and 1 stars before it give 6.
    if (!level.IsUnlocked()) break;
    stars += level.StarCount();
  }
  return stars;
}

void UITextStarCount::Awake() {
  UITextBase::Awake();
  if (Engine::UI::Text* text = Text())
    text->set_text(PFramework::Runtime::Format(s_format, UnlockedStars(), 3 * GameHelper::LevelCount()));
}

}  // namespace Game
