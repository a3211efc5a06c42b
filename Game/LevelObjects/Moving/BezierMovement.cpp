#include "Game/LevelObjects/Moving/BezierMovement.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

void BezierMovement::Fields(Engine::FieldVisitor& v) {
  v("bezierS", bezierS);
  v("timeMove", timeMove);
  v("currentTime", currentTime);
  v("huong", huong);
  v("loop", loop);
  v("rb", rb);
  v("velocity", velocity);
  v("_range", _range);
}

void BezierMovement::UpdatePosition(float t) {
  if (!rb || !bezierS) return;
  Engine::Vector3 p = bezierS->GetPosition(t);
  rb->MovePosition({p.x, p.y});
}

void BezierMovement::Awake() { UpdatePosition(_range.x); }

void BezierMovement::OnEnable() {
  _tween.Kill();
  _tween = Engine::Tweens::Value(_range.x, _range.y, timeMove, [this](float t) { UpdatePosition(t); })
               .SetUpdate(Engine::UpdateType::Fixed);
  // An unauthored curve would hold the body still; it then runs evenly.
  if (velocity.keys().empty())
    _tween.SetEase(Engine::Ease::Linear);
  else
    _tween.SetEase(velocity);
}

void BezierMovement::OnDisable() {
  // Stopped as well as put back, so the run cannot carry on from the start.
  _tween.Kill();
  UpdatePosition(_range.x);
}

}  // namespace Game
