/*
 * Maps a sprite's width and height to an angle in degrees, either by threshold or by an exact
 * match against listed sizes.
 */
#include "Game/Moto/MotoRendererRules.h"

#include <initializer_list>

namespace Game::MotoRendererRules {
namespace {

// Equality has no tolerance, so a size one rounding step off counts as unlisted.
bool OneOf(float v, std::initializer_list<float> values) {
  for (float x : values)
    if (v == x) return true;
  return false;
}

}  // namespace

float Hand(float w, float) { return w <= 0.43f ? -90.0f : 0.0f; }

float Head(float w, float h) {
  // Has to come first: a height of 0.98 is in the list below and would give 0 for this sprite.
  if (w == 1.01f && h == 0.98f) return -90.0f;
  if (OneOf(h, {0.98f, 1.07f, 1.55f, 1.1f, 1.34f, 0.9f, 1.02f, 0.91f, 0.88f, 1.01f}) || w < 0.88f) return 0.0f;
  return -90.0f;
}

float Arm(float w, float h) {
  // A width of 0.53 is upright except at height 0.61, which gives -90.
  bool upright = OneOf(w, {0.54f, 0.55f, 0.61f, 0.63f}) || (w == 0.53f && h != 0.61f) ||
                 (w == 0.59f && h != 0.63f) || (w == 0.52f && h != 0.59f);
  return upright ? 0.0f : -90.0f;
}

float Body(float w, float) { return w > 0.79f ? -90.0f : 0.0f; }

float Thigh(float w, float) { return w > 0.64f ? -90.0f : 0.0f; }

float Leg(float w, float h) { return h != 0.9f && w >= 0.87f ? -90.0f : 0.0f; }

float SuspensionFront(float w, float h) {
  bool turned = (w == 1.0f && h != 0.9f) || OneOf(w, {0.99f, 1.07f, 1.08f, 1.12f, 0.75f, 0.9f, 0.89f, 1.26f});
  return turned ? -90.0f : 0.0f;
}

float SuspensionRear(float w, float) {
  return OneOf(w, {0.57f, 0.77f, 0.9f, 0.56f, 0.19f, 0.72f, 0.18f, 0.61f}) ? -90.0f : 0.0f;
}

std::optional<float> MotoBody(float w, float) {
  if (w == 3.6f) return 4.4f;
  if (OneOf(w, {2.08f, 1.71f, 1.91f})) return -85.6f;
  if (w == 3.08f) return 4.0f;
  return std::nullopt;
}

}  // namespace Game::MotoRendererRules
