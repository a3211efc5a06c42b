/*
 * Runs two tweens from Start: a single delayed call that leaves the screen through LoadEnd, and an
 * endless loop that animates the text.
 */
#include "Game/UI/UILoading.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"

namespace Game {

std::string UILoading::TextOf(int step) {
  switch (step) {
    case 1: return "Loading.";
    case 2: return "Loading..";
    default: return "Loading...";
  }
}

void UILoading::Fields(Engine::FieldVisitor& v) {
  v("_txtMain", _txtMain);
  v("_closeDelay", _closeDelay);
  v("_textDuration", _textDuration);
}

void UILoading::Start() {
  _tweenLoading = Engine::Tweens::DelayedCall(_closeDelay, [this] { LoadEnd(); }, false);
  // The cast drops the fraction, so 1, 2 and 3 each hold for a third of the round, 0.3 s at the
  // default 0.9; an end value of 4 still shows three dots.
  _tweenText = Engine::Tweens::Value(1.0f, 4.0f, _textDuration,
                                     [this](float v) {
                                       if (_txtMain) _txtMain->set_text(TextOf(static_cast<int>(v)));
                                     })
                   .SetEase(Engine::Ease::Linear)
                   .SetLoops(-1, Engine::LoopType::Restart)
                   .SetTarget(GameObjectCached());
}

// Both callbacks capture this, so neither tween may outlive the object.
void UILoading::OnDestroy() {
  _tweenLoading.Kill();
  _tweenText.Kill();
}

void UILoading::LoadEnd() {
  if (DataGame::TutorialDone()) GameHelper::LoadMenu();
  else GameHelper::LoadGame();
}

}  // namespace Game
