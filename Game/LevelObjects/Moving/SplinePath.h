#pragma once
// A curved track as data ("<Name>.asset.json", type "SplinePath"): points in
// the holder's local space, each with a left tangent (towards the previous
// point) and a right tangent (towards the next), as offsets from the point.
#include <vector>

#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Vector2.h"

namespace Game {

struct SplinePoint {
  Engine::Vector2 position;
  Engine::Vector2 leftTangent;
  Engine::Vector2 rightTangent;

  void Fields(Engine::FieldVisitor& v) {
    v("position", position);
    v("leftTangent", leftTangent);
    v("rightTangent", rightTangent);
  }
};

class SplinePath : public Engine::ScriptableObject {
 public:
  const std::vector<SplinePoint>& Points() const { return _points; }
  void SetPoints(std::vector<SplinePoint> points) { _points = std::move(points); }

  void Fields(Engine::FieldVisitor& v) override { v("points", _points); }

 private:
  std::vector<SplinePoint> _points;
};

}  // namespace Game
