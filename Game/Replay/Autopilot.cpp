#include "Game/Replay/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Game/Moto/Moto.h"

namespace Game {

namespace {

// Degrees into -180..180.
float Wrap(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0.0f) d += 360.0f;
  return d - 180.0f;
}

// A small generator of our own, so a seed means the same temper everywhere
// and the engine's random source is left to the game.
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Between(uint64_t& state, float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(SplitMix(state) >> 40) / static_cast<float>(1ull << 24);
}

constexpr float kRideHeight = 0.9f;  // body origin above the ground when standing on both wheels
constexpr float kLookAhead = 0.35f;  // seconds of spin to anticipate
constexpr float kKerbLift = 30.0f;   // degrees nose-up to reach before the front wheel meets a kerb

}  // namespace

Autopilot::Temper Autopilot::TemperFor(uint64_t seed) {
  if (seed <= 1) return {10.5f, 4.0f, 12.0f, 0.0f, 0.0f};
  uint64_t state = seed;
  Temper t{};
  t.topSpeed = Between(state, 7.0f, 12.0f);
  t.airGain = Between(state, 2.5f, 6.0f);
  t.groundBand = Between(state, 6.0f, 20.0f);
  t.startDelay = Between(state, 0.0f, 2.5f);
  // Every other temper flips when the air allows, some more boldly than others.
  t.flipAir = seed % 2 == 0 ? Between(state, 1.0f, 1.4f) : 0.0f;
  return t;
}

Autopilot::Autopilot(uint64_t seed) : temper_(TemperFor(seed)) {}

void Autopilot::Begin(RideControls& controls) {
  Moto* moto = Engine::GameObject::FindObjectOfType<Moto>();
  if (!moto) return;
  body_ = moto->GetComponent<Engine::Rigidbody2D>();
  std::vector<MotoWheel*> wheels;
  moto->gameObject()->GetComponentsInChildren(wheels);
  // The wheels in bike space: the one further forward is the front.
  std::sort(wheels.begin(), wheels.end(), [](MotoWheel* a, MotoWheel* b) {
    return a->transform()->localPosition().x < b->transform()->localPosition().x;
  });
  if (wheels.size() >= 2) {
    rear_ = wheels.front();
    front_ = wheels.back();
  }
  probe_.emplace(moto->gameObject()->layer());
  controls.HoldNow({});
}

std::optional<Autopilot::Landing> Autopilot::PredictLanding() {
  const Engine::Rigidbody2D* body = body_.get();
  Engine::Vector2 p = body->position(), v = body->velocity();
  const float g = Engine::Physics2D::gravity().y;
  constexpr float kDt = 0.05f;
  for (float t = 0.0f; t < 4.0f; t += kDt) {
    p += v * kDt;
    v.y += g * kDt;
    const auto ground = probe_->HeightAt(p.x, p.y + 2.0f);
    if (ground && p.y - kRideHeight <= *ground) return Landing{probe_->SlopeAt(p.x, p.y + 2.0f), t + kDt};
  }
  return std::nullopt;
}

bool Autopilot::Flipping(const std::optional<Landing>& landing) {
  if (temper_.flipAir <= 0.0f || !landing) return false;
  constexpr float kFullTurn = 345.0f;  // where the spin, left to the levelling off, ends a full turn
  constexpr float kStopAhead = 0.3f;   // seconds of the present spin still to come once the lean is let go
  if (flightTurn_ > 300.0f || flightTurn_ < -30.0f) return false;
  const float coming = flightTurn_ + std::max(body_->angularVelocity(), 0.0f) * kStopAhead;
  if (coming >= kFullTurn) return false;
  // Start only with air to spare; once under way, carry on.
  return flightTurn_ > 30.0f || landing->time > temper_.flipAir;
}

bool Autopilot::KerbAhead() {
  if (!front_ || !front_->IsGrounded()) return false;
  const Engine::Vector3 wheel = front_->transform()->position();
  const auto under = probe_->HeightAt(wheel.x, wheel.y + 0.5f);
  if (!under) return false;
  constexpr float kFrom = 0.3f, kTo = 1.6f, kStride = 0.1f, kRise = 0.35f;
  for (float dx = kFrom; dx <= kTo; dx += kStride) {
    const auto ground = probe_->HeightAt(wheel.x + dx, wheel.y + 3.0f);
    if (ground && *ground > *under + kRise && *ground < *under + 1.6f) return true;
  }
  return false;
}

bool Autopilot::GapAhead(float x, float y, float groundHere) {
  constexpr float kFrom = 2.0f, kTo = 14.0f, kStride = 0.75f, kDrop = 1.5f;
  for (float dx = kFrom; dx <= kTo; dx += kStride) {
    const auto ground = probe_->At(x + dx, y + 6.0f);
    if (!ground || ground->deadly || ground->height < groundHere - kDrop) return true;
  }
  return false;
}

ControlSnapshot Autopilot::Decide() {
  const Engine::Rigidbody2D* body = body_.get();
  const Engine::Vector2 p = body->position(), v = body->velocity();
  const float angle = Wrap(body->rotation());
  const float spin = body->angularVelocity();
  const auto below = probe_->HeightAt(p.x, p.y + 1.0f);
  const bool onWheels = (front_ && front_->IsGrounded()) || (rear_ && rear_->IsGrounded());
  const bool nearGround = below && p.y - *below < kRideHeight + 0.35f;

  ControlSnapshot press;
  const bool gap = below && (onWheels || nearGround) && GapAhead(p.x, p.y, *below);
  press.accelerate = gap || v.x < temper_.topSpeed;
  // Far too fast: brake as well.
  press.brake = !gap && v.x > temper_.topSpeed + 3.0f && (onWheels || nearGround);
  if (press.brake) press.accelerate = false;

  if (onWheels || nearGround) {
    const float slope = probe_->SlopeAt(p.x, p.y + 1.0f);
    const float off = Wrap(angle + spin * kLookAhead - slope);
    if (KerbAhead() && off < kKerbLift) press.left = true;        // a wall ahead: lift the front over it
    else if (off > temper_.groundBand) press.right = true;         // nose too high: lean forward
    else if (off < -temper_.groundBand) press.left = true;         // nose too low: lean back
  } else if (const auto landing = PredictLanding(); Flipping(landing)) {
    press.left = true;
  } else {
    const float target = landing ? landing->slope : 0.0f;
    const float wantSpin = std::clamp(Wrap(target - angle) * temper_.airGain, -400.0f, 400.0f);
    if (spin < wantSpin - 40.0f) press.left = true;
    else if (spin > wantSpin + 40.0f) press.right = true;
  }
  return press;
}

void Autopilot::AfterStep(uint64_t step, RideControls& controls) {
  if (!body_ || !probe_) return;
  const float angle = body_->rotation();
  const bool airborne = !(front_ && front_->IsGrounded()) && !(rear_ && rear_->IsGrounded());
  flightTurn_ = airborne ? flightTurn_ + Wrap(angle - lastAngle_) : 0.0f;
  lastAngle_ = angle;
  // Decided by the step, not the frame, so the bot rides the same at any frame rate.
  if (static_cast<float>(step + 1) * Engine::Time::fixedDeltaTime() < temper_.startDelay) return;
  controls.HoldNow(Decide());
}

}  // namespace Game
