#pragma once
// The loading screen between the splash and the game: "Loading." with one to
// three dots in turn, then after a moment the menu, or, for a player who has
// not finished the first level's lesson, straight into the game.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILoading : public PFramework::Runtime::MonoCached {
 public:
  // The text for one step of the dots' animation (1 to 4).
  static std::string TextOf(int step);

  void Fields(Engine::FieldVisitor& v) override;
  void Start() override;
  void OnDestroy() override;

  void LoadEnd();

 private:
  Engine::Ref<Engine::UI::Text> _txtMain;
  float _closeDelay = 1.5f;    // seconds of game time
  float _textDuration = 0.9f;  // one round of the dots
  Engine::TweenHandle _tweenLoading, _tweenText;
};

}  // namespace Game
