#include "Game/Replay/GroundProbe.h"

#include <cmath>
#include <numbers>

#include "Engine/Physics2D/Collider2D.h"

namespace Game {

std::optional<float> GroundProbe::HeightAt(float x, float fromY) {
  Engine::Physics2D::RaycastAll({x, fromY}, {0.0f, -1.0f}, kDepth, mask_, hits_);
  for (const Engine::RaycastHit2D& hit : hits_)
    if (!hit.collider->isTrigger()) return hit.point.y;
  return std::nullopt;
}

float GroundProbe::SlopeAt(float x, float fromY) {
  constexpr float kHalfBase = 0.6f;  // about half the wheelbase
  const auto behind = HeightAt(x - kHalfBase, fromY), ahead = HeightAt(x + kHalfBase, fromY);
  if (!behind || !ahead) return 0.0f;
  return std::atan2(*ahead - *behind, 2.0f * kHalfBase) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace Game
