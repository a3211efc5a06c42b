/*
 * Builds one paused scale tween in Awake, which the pointer events then only play forward or
 * backward. `_isDown` remembers that a press began here, and Awake must come first because the
 * handlers use its tween.
 */
#include "PFramework/Runtime/Widgets/UIGraphicsScale.h"

#include <cmath>

#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Singletons/PFactory.h"

namespace PFramework::Runtime {

void UIGraphicsScale::Awake() {
  if (!_tfTarget) _tfTarget = TransformCached();
  Engine::Transform* target = _tfTarget.get();
  Engine::Vector3 scale = target->localScale();
  // Puts the target at its rest size before the tween is made; z keeps its own value.
  target->set_localScale({_scaleValue.x, _scaleValue.x, scale.z});
  // A speed of zero or less snaps instead of dividing by it.
  const float duration = _scaleSpeed > 0.0f ? std::fabs(_scaleValue.x - _scaleValue.y) / _scaleSpeed : 0.0f;
  // With the defaults, |1.0 - 0.9| / 1.0 gives 0.1 s. Auto-kill is off so the finished tween can
  // play again.
  _tween = Engine::Tweens::Scale(target, _scaleValue.y, duration).SetAutoKill(false).SetUpdate(true);
  _tween.Rewind();
  _tween.Pause();
}

void UIGraphicsScale::OnPointerDown(Engine::UI::PointerEventData&) {
  _isDown = true;
  if (AudioManager* audio = AudioManager::Instance()) audio->Play(PFactory::SfxClick());
  ScaleUp();
}

void UIGraphicsScale::OnPointerExit(Engine::UI::PointerEventData&) {
  if (_isDown) ScaleDown();
}

void UIGraphicsScale::OnPointerEnter(Engine::UI::PointerEventData&) {
  if (_isDown) ScaleUp();
}

void UIGraphicsScale::OnPointerUp(Engine::UI::PointerEventData&) {
  _isDown = false;
  ScaleDown();
}

void UIGraphicsScale::Fields(Engine::FieldVisitor& v) {
  v("_tfTarget", _tfTarget);
  v("_scaleValue", _scaleValue);
  v("_scaleSpeed", _scaleSpeed);
}

}  // namespace PFramework::Runtime
