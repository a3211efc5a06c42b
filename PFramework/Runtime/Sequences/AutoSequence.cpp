#include "PFramework/Runtime/Sequences/AutoSequence.h"

#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace PFramework::Runtime {

namespace {
constexpr float kStartMoment = 1e-4f;  // seconds: shorter than any authored step
}

Engine::TweenHandle AutoSequence::Tween() {
  if (!_built) InitTween();
  return _tween;
}

void AutoSequence::InitTween() {
  _built = true;
  _sequence = Engine::Tweens::NewSequence();
  for (const auto& step : _steps)
    if (step) step->Construct(this, _sequence);
  _sequence.SetLoops(_loopTime, _loopType).SetAutoKill(_autoKill).SetUpdate(_updateType, _ignoreTimeScale);
  // Ready at time 0: the steps that begin there show their start values. A
  // sequence rewinds only the children that have started, and the build left
  // each target at its end value, so start the first moment's children with a
  // step just past 0 and come back.
  _sequence.Restart();
  _sequence.Pause();
  _sequence.Goto(kStartMoment);
  _sequence.Goto(0.0f);
  if (_delay > 0.0f) {
    Engine::Sequence sequence = _sequence;
    _tween = Engine::Tweens::DelayedCall(_delay, [sequence] { sequence.Play(); }, _ignoreTimeScale);
  } else {
    _tween = _sequence;
  }
}

void AutoSequence::Start() {
  if (_playOnAwake) Tween().Play();
}

void AutoSequence::OnDestroy() {
  _tween.Kill();
  _sequence.Kill();
}

Engine::UI::RectTransform* AutoSequence::RectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<Engine::UI::RectTransform>();
  return _rectTransform.get();
}

Engine::UI::Graphic* AutoSequence::Graphic() {
  if (!_graphic) _graphic = GetComponent<Engine::UI::Graphic>();
  return _graphic.get();
}

Engine::Rigidbody2D* AutoSequence::Rigidbody2D() {
  if (!_rigidbody2D) _rigidbody2D = GetComponent<Engine::Rigidbody2D>();
  return _rigidbody2D.get();
}

Engine::UI::CanvasGroup* AutoSequence::CanvasGroup() {
  if (!_canvasGroup) _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  return _canvasGroup.get();
}

void AutoSequence::Fields(Engine::FieldVisitor& v) {
  v("_steps", _steps);
  v("_loopTime", _loopTime);
  v("_loopType", _loopType);
  v("_delay", _delay);
  v("_updateType", _updateType);
  v("_ignoreTimeScale", _ignoreTimeScale);
  v("_autoKill", _autoKill);
  v("_playOnAwake", _playOnAwake);
}

}  // namespace PFramework::Runtime
