#pragma once
// Reads a curved track as one parameter t in [0, 1]: the track's n points cut
// it into n − 1 cubic segments of equal share, each from a point and its right
// tangent to the next point and its left tangent. Tangents are taken as
// stored, without the holder's rotation or scale.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector3.h"
#include "Game/LevelObjects/Moving/SplineShape.h"

namespace Game {

class BezierSpline : public Engine::Behaviour {
 public:
  // The track's point at t; t ≥ 1 is the end of the last segment, t < 0 its start.
  Engine::Vector3 GetPosition(float t);
  static Engine::Vector3 CalculateBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                              Engine::Vector3 p3);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override { Resolve(); }

 private:
  // The holder's track, looked up once (also when a mover asks before this wakes).
  void Resolve();

  float slider = 0.0f;  // authored, not read
  Engine::Ref<Engine::GameObject> target;
  const SplinePath* _spline = nullptr;
  Engine::Ref<Engine::Transform> _targetTransform;
};

}  // namespace Game
