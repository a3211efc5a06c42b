/*
 * Looks straight down at the track and reports height, deadliness and slope. The other two queries
 * rest on At, so they share its depth limit, layer mask and filter.
 */
#include "Game/Replay/GroundProbe.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Game/Gameplay/Constants.h"

namespace Game {

namespace {

bool IsTrap(const Engine::Collider2D& c) { return c.gameObject()->CompareTag(Constants::TagTrap); }
// Trigger zones are air to the wheels, unless they kill.
bool IsSolid(const Engine::Collider2D& c) { return !c.isTrigger() || IsTrap(c); }

}  // namespace

std::optional<GroundProbe::Ground> GroundProbe::At(float x, float fromY) {
  Engine::RaycastHit2D hit;
  if (!Engine::Physics2D::Raycast({x, fromY}, {0.0f, -1.0f}, kDepth, mask_, hit, &IsSolid)) return std::nullopt;
  return Ground{hit.point.y, IsTrap(*hit.collider)};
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
