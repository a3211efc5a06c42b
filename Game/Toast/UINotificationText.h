#pragma once
// The toast: a short message that grows in, rises a little, waits and fades,
// on real time (so it plays while the game is paused). There is one toast
// object; a new message while one shows replaces its text and starts the
// animation again. It lives under the scene's popup root, on a canvas that
// sorts above every popup.
//
//   UINotificationText::Push(Constants::NotificationLevelLocked);
#include <array>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UINotificationText : public PFramework::Runtime::MonoCached {
 public:
  // Shows `text` as the toast, making the toast from PrefabFactory's template
  // the first time (and again after its scene is gone).
  static UINotificationText* Push(std::string_view text);

  void Show(std::string_view text);
  std::string_view text() const;
  const Engine::Sequence& sequence() const { return _sequence; }

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void BuildSequence();

  static inline std::array<Engine::Ref<UINotificationText>, 1> s_pool;
  static inline int _poolIndex = 0;

  float _fadeInDuration = 0.35f;
  float _scaleInDuration = 0.25f;
  Engine::Ease _scaleInEase = Engine::Ease::Linear;
  float _anchorY = 0.7f;      // start height of the message, a fraction of the toast's height
  float _anchorYEnd = 0.75f;  // where it rises to
  float _moveDuration = 0.4f;
  Engine::Ease _moveEase = Engine::Ease::Linear;
  float _fadeOutDelay = 0.5f;
  float _fadeOutDuration = 0.9f;

  Engine::Ref<Engine::UI::Text> _txtMain;
  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
  Engine::Sequence _sequence;
};

}  // namespace Game
