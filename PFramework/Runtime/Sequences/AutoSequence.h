#pragma once
// A designer timeline: the authored steps are assembled, in order, into one
// tween sequence that plays when the object starts (with `_playOnAwake`),
// after an optional delay, looped as authored. Each step builds on where the
// steps before it left the object.
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Sequences/AutoStep.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Engine {
class Rigidbody2D;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace Engine::UI

namespace PFramework::Runtime {

class AutoSequence : public MonoCached {
 public:
  // The delayed starter while a delay is set, else the sequence; built on first read.
  Engine::TweenHandle Tween();
  std::vector<std::unique_ptr<AutoStep>>& Steps() { return _steps; }

  // This object's own components of these kinds, looked up on first use and kept.
  Engine::UI::RectTransform* RectTransform();
  Engine::UI::Graphic* Graphic();
  Engine::Rigidbody2D* Rigidbody2D();
  Engine::UI::CanvasGroup* CanvasGroup();

  void SetLoops(int loopTime, Engine::LoopType loopType) {
    _loopTime = loopTime;
    _loopType = loopType;
  }
  void SetDelay(float delay) { _delay = delay; }
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }
  void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
  void SetPlayOnAwake(bool play) { _playOnAwake = play; }

  void Start() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void InitTween();

  std::vector<std::unique_ptr<AutoStep>> _steps;
  int _loopTime = 0;
  Engine::LoopType _loopType = Engine::LoopType::Restart;
  float _delay = 0.0f;
  Engine::UpdateType _updateType = Engine::UpdateType::Normal;
  bool _ignoreTimeScale = false;
  bool _autoKill = true;
  bool _playOnAwake = false;
  bool _built = false;
  Engine::Sequence _sequence;
  Engine::TweenHandle _tween;
  Engine::Ref<Engine::UI::RectTransform> _rectTransform;
  Engine::Ref<Engine::UI::Graphic> _graphic;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody2D;
  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
};

}  // namespace PFramework::Runtime
