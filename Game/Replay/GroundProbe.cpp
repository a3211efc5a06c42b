#include "Game/Replay/GroundProbe.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Game/Gameplay/Constants.h"

namespace Game {

std::optional<GroundProbe::Ground> GroundProbe::At(float x, float fromY) {
  Engine::Physics2D::RaycastAll({x, fromY}, {0.0f, -1.0f}, kDepth, mask_, hits_);
  for (const Engine::RaycastHit2D& hit : hits_) {
    const bool trap = hit.collider->gameObject()->CompareTag(Constants::TagTrap);
    // Trigger zones are air to the wheels, unless they kill.
    if (!hit.collider->isTrigger() || trap) return Ground{hit.point.y, trap};
  }
  return std::nullopt;
}

std::optional<float> GroundProbe::HeightAt(float x, float fromY) {
  if (auto ground = At(x, fromY)) return ground->height;
  return std::nullopt;
}

float GroundProbe::SlopeAt(float x, float fromY) {
  constexpr float kHalfBase = 0.6f;  // about half the wheelbase
  const auto behind = HeightAt(x - kHalfBase, fromY), ahead = HeightAt(x + kHalfBase, fromY);
  if (!behind || !ahead) return 0.0f;
  return std::atan2(*ahead - *behind, 2.0f * kHalfBase) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace Game
