/*
 * Shows the currently worn skin and drops it into the place laid out for it. Awake sets the skin;
 * Start lifts the preview and tweens it back down, ignoring time scale.
 */
#include "Game/UI/UIGetNewSkin.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"

namespace Game {

void UIGetNewSkin::Fields(Engine::FieldVisitor& v) {
  v("_skinPreview", _skinPreview);
  v("_fallDelay", _fallDelay);
  v("_fallDuration", _fallDuration);
  v("_fallEase", _fallEase);
}

void UIGetNewSkin::Awake() {
  if (_skinPreview) _skinPreview->SetSkin(DataGame::SkinCurrent());
}

void UIGetNewSkin::Start() {
  if (!_skinPreview) return;
  Engine::Ref<Engine::UI::RectTransform> rect = _skinPreview->GetComponent<Engine::UI::RectTransform>();
  if (!rect) return;
  // The resting place must be read before the lift, as it is the tween's target: a y of -50 starts
  // at 950 and lands on -50.
  const Engine::Vector2 place = rect->anchoredPosition();
  PFramework::Runtime::RectTransformExtensions::SetAnchoredPositionY(rect.get(), place.y + kFallHeight);
  _tween = Engine::Tweens::To([rect] { return rect ? rect->anchoredPosition().y : 0.0f; },
                              [rect](float y) {
                                if (rect) PFramework::Runtime::RectTransformExtensions::SetAnchoredPositionY(rect.get(), y);
                              },
                              place.y, _fallDuration)
               .SetDelay(_fallDelay)
               .SetEase(_fallEase)
               .SetUpdate(true);
}

// Stops a fall still running when the popup closes early.
void UIGetNewSkin::OnDestroy() { _tween.Kill(); }

}  // namespace Game
