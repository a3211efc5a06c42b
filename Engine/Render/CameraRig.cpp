/*
 * Eases a camera's transform towards the weighted mean of its targets and lays the shake on top.
 * LateUpdate runs Step, which adopts any position written from outside, drops targets that are
 * gone, advances the blends, takes its goal from TargetPoint and then writes the transform.
 * follow_ holds the position without shake, so the jitter does not feed back into the easing.
 * written_ and shaken_ describe the last write, which is how the next step tells an outside move
 * from its own.
 */
#include "Engine/Render/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/CameraRigShake.h"

namespace Engine {

void CameraTarget::Fields(FieldVisitor& v) {
  v("transform", transform);
  v("influenceH", influenceH);
  v("influenceV", influenceV);
  v("offset", offset);
  v("blendDuration", blendDuration);
}

CameraTarget* CameraRig::AddCameraTarget(Transform* target, float influenceH, float influenceV, float blendDuration,
                                         Vector2 offset) {
  if (!target) return nullptr;
  CameraTarget t;
  t.transform = target;
  t.influenceH = influenceH;
  t.influenceV = influenceV;
  t.offset = offset;
  t.blendDuration = blendDuration;
  _cameraTargets.push_back(t);
  return &_cameraTargets.back();
}

void CameraRig::RemoveCameraTarget(Transform* target) {
  // Takes out every entry for this transform, since adding does not check for duplicates.
  std::erase_if(_cameraTargets, [&](const CameraTarget& t) { return t.transform.get() == target; });
}

Vector2 CameraRig::TargetPoint() const {
  Vector2 now = transform()->position();
  // If nothing moved the camera since the last write, follow_ is its unshaken position; otherwise
  // the last shake is subtracted from where it stands.
  Vector2 own = placed_ && Vector2::Distance(now, written_) <= 1e-5f ? follow_ : now - (placed_ ? shaken_ : Vector2{});
  // Each axis is weighted by itself. One target at x 10 with influence 0.5 and own.x 2 gives (5 +
  // 2 * 0.5) / 1 = 6.
  float wx = 0, wy = 0;
  Vector2 sum;
  for (const CameraTarget& t : _cameraTargets) {
    Transform* tr = t.transform.get();
    if (!tr) continue;
    Vector2 p = Vector2(tr->position()) + t.offset;
    float b = t.blend();
    sum.x += p.x * t.influenceH * b;
    sum.y += p.y * t.influenceV * b;
    wx += t.influenceH * b;
    wy += t.influenceV * b;
  }
  // Influence below 1 in total leaves part of the pull with where the camera is.
  Vector2 point{wx > 0 ? (sum.x + own.x * std::max(0.0f, 1.0f - wx)) / std::max(wx, 1.0f) : own.x,
                wy > 0 ? (sum.y + own.y * std::max(0.0f, 1.0f - wy)) / std::max(wy, 1.0f) : own.y};
  return point + _offset;
}

void CameraRig::Start() {
  follow_ = written_ = transform()->position();
  shaken_ = {};
  placed_ = true;
}

// Code that places the camera itself (a level start, a teleport) wins: the
// follow carries on from there.
void CameraRig::AdoptOutsideMoves() {
  // Lets Step and CenterOnTargets work even when called before Start.
  if (!placed_) {
    Start();
    return;
  }
  Vector2 now = transform()->position();
  if (Vector2::Distance(now, written_) > 1e-5f) {
    follow_ = now - shaken_;
    written_ = now;
  }
}

void CameraRig::CenterOnTargets() {
  // Finishes the blends first, so TargetPoint counts each target at full influence.
  for (CameraTarget& t : _cameraTargets) t.blendElapsed = t.blendDuration;
  AdoptOutsideMoves();
  Vector2 p = TargetPoint();
  if (_followHorizontal) follow_.x = p.x;
  if (_followVertical) follow_.y = p.y;
  Vector3 cur = transform()->position();
  // The last shake stays in the position, so shaken_ still matches written_.
  transform()->set_position({follow_.x + shaken_.x, follow_.y + shaken_.y, cur.z});
  written_ = transform()->position();
}

void CameraRig::Step(float dt) {
  AdoptOutsideMoves();
  std::erase_if(_cameraTargets, [](const CameraTarget& t) { return !t.transform; });
  for (CameraTarget& t : _cameraTargets) t.blendElapsed += dt;
  Vector2 goal = TargetPoint();
  // Frame-rate independent easing: the same share of the gap closes per second.
  auto ease = [dt](float from, float to, float smooth) {
    if (smooth <= 0.0f) return to;
    // With dt equal to smooth, 1 - 1/e or about 63% of the gap closes; two steps of half that
    // length end at the same place.
    return from + (to - from) * (1.0f - std::exp(-dt / smooth));
  };
  if (_followHorizontal) follow_.x = ease(follow_.x, goal.x, _horizontalSmoothness);
  if (_followVertical) follow_.y = ease(follow_.y, goal.y, _verticalSmoothness);
  Vector2 shake;
  float roll = 0.0f;
  if (auto* s = GetComponent<CameraRigShake>(); s && s->isActiveAndEnabled()) {
    s->StepThisFrame();
    shake = s->offset();
    roll = s->roll();
  }
  Vector3 cur = transform()->position();
  transform()->set_position({follow_.x + shake.x, follow_.y + shake.y, cur.z});
  written_ = transform()->position();
  shaken_ = shake;
  Vector3 e = transform()->localEulerAngles();
  // Also writes when roll is back at 0 but the transform is still tilted, which levels the camera.
  // A z rotation set elsewhere is overwritten.
  if (roll != 0.0f || e.z != 0.0f) transform()->set_localEulerAngles({e.x, e.y, roll});
}

void CameraRig::LateUpdate() { Step(_unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraRig::Fields(FieldVisitor& v) {
  v("cameraTargets", _cameraTargets);
  v("followHorizontal", _followHorizontal);
  v("followVertical", _followVertical);
  v("horizontalFollowSmoothness", _horizontalSmoothness);
  v("verticalFollowSmoothness", _verticalSmoothness);
  v("offset", _offset);
  v("unscaledTime", _unscaledTime);
}

}  // namespace Engine
