/*
 * Models the surface as a row of springs, each with a height and a speed, spread across the box
 * collider. Disturbances change only speeds; the update turns speeds into heights, shares them
 * sideways and redraws the outline. Without a box the row stays empty, and the other methods then
 * do nothing or return zero.
 */
#include "Game/LevelObjects/Water/WaterWaves.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Game {

namespace {
constexpr float kPushScale = 0.04f;      // surface speed per unit of falling speed
// Caps the push in both directions, so a very fast fall cannot throw the surface out of
// proportion.
constexpr float kMaxPushSpeed = 0.8f;
}  // namespace

void WaterWaves::Fields(Engine::FieldVisitor& v) {
  v("_columnWidth", _columnWidth);
  v("_tension", _tension);
  v("_damping", _damping);
  v("_spread", _spread);
  v("_swellHeight", _swellHeight);
  v("_swellLength", _swellLength);
  v("_swellSpeed", _swellSpeed);
}

void WaterWaves::Awake() {
  _box = GetComponent<Engine::BoxCollider2D>();
  _renderer = GetComponent<Engine::PolygonRenderer>();
  Build();
  Draw();
}

void WaterWaves::Build() {
  if (!_box) return;
  // In the object's own space, where the renderer's outline lives.
  Engine::Vector2 size = _box->size(), offset = _box->offset();
  _left = offset.x - 0.5f * size.x;
  _top = offset.y + 0.5f * size.y;
  _bottom = offset.y - 0.5f * size.y;
  // There is one column more than there are gaps, so both edges get one: width 10.2 at 0.5 gives
  // 21 gaps and 22 columns, and the step shrinks to about 0.486 to fit. The minimum of two keeps
  // the step's divisor above zero.
  int columns = std::max(2, static_cast<int>(std::ceil(size.x / std::max(_columnWidth, 0.05f))) + 1);
  _step = size.x / static_cast<float>(columns - 1);
  _height.assign(static_cast<size_t>(columns), 0.0f);
  _speed.assign(static_cast<size_t>(columns), 0.0f);
  _scratch.assign(static_cast<size_t>(columns), 0.0f);
}

int WaterWaves::ColumnAt(float worldX) const {
  if (_height.empty() || _step <= 0.0f) return -1;
  // Only the position is taken off, which fits an object without scale or rotation. With the
  // object at 20, left edge -5 and step 0.5, world 17.3 becomes 2.3 and rounds to column 5; points
  // beyond an edge take the edge column.
  float local = worldX - transform()->position().x - _left;
  int i = static_cast<int>(std::lround(local / _step));
  return std::clamp(i, 0, static_cast<int>(_height.size()) - 1);
}

void WaterWaves::Disturb(float worldX, float verticalSpeed) {
  int i = ColumnAt(worldX);
  if (i < 0) return;
  // A fall at -10 pushes its column by -0.4 and each neighbour by -0.2; from -20 on, the push
  // stays at -0.8.
  float push = std::clamp(verticalSpeed * kPushScale, -kMaxPushSpeed, kMaxPushSpeed);
  _speed[static_cast<size_t>(i)] += push;
  if (i > 0) _speed[static_cast<size_t>(i - 1)] += 0.5f * push;
  if (i + 1 < static_cast<int>(_speed.size())) _speed[static_cast<size_t>(i + 1)] += 0.5f * push;
}

float WaterWaves::HeightAt(float worldX) const {
  int i = ColumnAt(worldX);
  return i < 0 ? 0.0f : _height[static_cast<size_t>(i)];
}

void WaterWaves::Update() {
  if (_height.empty()) return;
  float dt = Engine::Time::deltaTime();
  if (dt <= 0.0f) return;
  const size_t n = _height.size();
  for (size_t i = 0; i < n; ++i) {
    _speed[i] += (-_tension * _height[i] - _damping * _speed[i]) * dt;
    // Uses the speed just updated, which keeps the spring steadier than the old speed would.
    _height[i] += _speed[i] * dt;
  }
  // Each column hands part of its lead to its neighbours.
  for (size_t i = 0; i < n; ++i) {
    float d = 0.0f;
    if (i > 0) d += _height[i - 1] - _height[i];
    if (i + 1 < n) d += _height[i + 1] - _height[i];
    // Heights 0, 1, 0 with a spread of 0.1 give 0.1, -0.2, 0.1: the peak is pulled down, its
    // neighbours up, and the sum stays zero.
    _scratch[i] = _spread * d;
  }
  for (size_t i = 0; i < n; ++i) _speed[i] += _scratch[i];
  Draw();
}

void WaterWaves::Draw() {
  if (!_renderer || _height.empty()) return;
  // Wrapped in double precision so the swell keeps moving smoothly in a long session.
  const float phase = static_cast<float>(std::fmod(Engine::Time::timeAsDouble() * _swellSpeed, 6.283185307179586));
  const float originX = transform()->position().x;
  std::vector<Engine::Vector2>& outline = _outline;
  outline.clear();
  for (size_t i = 0; i < _height.size(); ++i) {
    float x = _left + _step * static_cast<float>(i);
    // The swell is added only to the drawing, so the springs and HeightAt know nothing of it. It
    // is a function of world x, so waters with the same settings line up where they meet.
    float swell = _swellLength > 0.0f ? _swellHeight * std::sin((originX + x) / _swellLength * 6.2831853f + phase) : 0.0f;
    outline.push_back({x, _top + _height[i] + swell});
  }
  // The surface runs left to right, so the bottom corners follow right then left to close the
  // shape without crossing.
  outline.push_back({_left + _step * static_cast<float>(_height.size() - 1), _bottom});
  outline.push_back({_left, _bottom});
  _renderer->SwapPoints(outline);
}

}  // namespace Game
