#pragma once
// Moves its camera after the targets it follows. Each target pulls with a
// horizontal and a vertical influence (the followed point is the
// influence-weighted mean of the targets plus their offsets); a new target's
// influence grows from 0 over its blend time, so the view glides over. The
// camera eases towards the followed point with separate horizontal and
// vertical smoothness (0: locks on). A shake component on the same object adds
// its offset on top.
#include <algorithm>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

class Transform;
class CameraRigShake;

struct CameraTarget {
  Ref<Transform> transform;
  float influenceH = 1.0f;
  float influenceV = 1.0f;
  Vector2 offset;
  float blendDuration = 0.0f;
  float blendElapsed = 0.0f;
  void Fields(FieldVisitor& v);
  float blend() const { return blendDuration > 0.0f ? std::min(1.0f, blendElapsed / blendDuration) : 1.0f; }
};

class CameraRig final : public Behaviour {
 public:
  // Starts following `target`; `blendDuration` seconds for its pull to come in
  // fully. The returned entry is valid until targets are next added or removed.
  CameraTarget* AddCameraTarget(Transform* target, float influenceH = 1.0f, float influenceV = 1.0f,
                                float blendDuration = 0.0f, Vector2 offset = {});
  void RemoveCameraTarget(Transform* target);
  void RemoveAllCameraTargets() { _cameraTargets.clear(); }
  const std::vector<CameraTarget>& cameraTargets() const { return _cameraTargets; }

  // The point the targets pull the camera to now; the camera's own position when none.
  Vector2 TargetPoint() const;
  // Jumps to the followed point at once (after a teleport or a level start).
  void CenterOnTargets();

  bool followHorizontal() const { return _followHorizontal; }
  void set_followHorizontal(bool f) { _followHorizontal = f; }
  bool followVertical() const { return _followVertical; }
  void set_followVertical(bool f) { _followVertical = f; }
  void SetSmoothness(float horizontal, float vertical) {
    _horizontalSmoothness = horizontal;
    _verticalSmoothness = vertical;
  }
  // Advances the follow by `dt` seconds (LateUpdate does this every frame).
  void Step(float dt);

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<CameraTarget> _cameraTargets;
  bool _followHorizontal = true;
  bool _followVertical = true;
  float _horizontalSmoothness = 0.15f;  // seconds to close most of the gap
  float _verticalSmoothness = 0.15f;
  Vector2 _offset;  // added to the followed point
  bool _unscaledTime = false;
  Vector2 follow_;   // the camera's position before shaking
  Vector2 written_;  // what the rig last wrote, to notice others placing the camera
  Vector2 shaken_;   // the shake offset inside written_
  bool placed_ = false;
  void AdoptOutsideMoves();
};

}  // namespace Engine
