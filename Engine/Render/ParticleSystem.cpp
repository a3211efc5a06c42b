/*
 * Simulates and draws short-lived sprites for one emitter. Each Update passes the frame's time to
 * Simulate, which ages and moves the particles, drops the expired ones and then emits new ones
 * through Emit and Spawn from the steady rate and the timed bursts. Particles are stored in world
 * space or in the emitter's own space, and Spawn, bounds and Draw must agree on which. Draw turns
 * them into one batch of quads in the draw list's scratch buffers.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;

// Built on the first call and shared by the systems that have no sprite texture.
const std::shared_ptr<Texture>& SoftDot() {
  static std::shared_ptr<Texture> dot = [] {
    const int n = 64;
    Image img(n, n, {255, 255, 255, 0});
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Pixel centres mapped to -1..1, so the dot is symmetric: column 0 gives -0.984 and column
        // 63 gives 0.984.
        float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        // From 0.625 up the alpha is a itself; below that it falls as 1.6 times a squared, which
        // softens the rim: 0.5 gives 0.4.
        img.at(x, y).a = static_cast<uint8_t>(std::min(1.0f, a * 1.6f) * a * 255.0f);
      }
    return Texture::FromImage(std::move(img));
  }();
  return dot;
}

}  // namespace

void ParticleBurst::Fields(FieldVisitor& v) {
  v("time", time);
  v("count", count);
}

void ParticleSystem::Awake() {
  Renderer::Awake();
  // The source is seeded here alone, so a later Play carries on the random sequence instead of
  // repeating it.
  random_.seed(_seed ? _seed : id().index * 2654435761u + id().generation);
  ReserveParticles();
  if (_playOnAwake) Play();
}

void ParticleSystem::OnRendererEnable() {
  // Each showing plays from the start: a pooled effect handed out again
  // bursts anew instead of resuming (or having finished) its last showing.
  if (!_playOnAwake) return;
  // Stop has to come first, since Play rewinds the cycle only when the system is not playing.
  Stop(true);
  Play();
}

void ParticleSystem::ReserveParticles() {
  // Room for as many particles as may ever be out at once, taken when the
  // system is built (a level's effects wake only when first shown), so no
  // burst allocates in the middle of a ride.
  particles_.reserve(static_cast<size_t>(std::max(0, _maxParticles)));
}

// Does nothing to a system already playing. After a plain Stop the cycle starts over while
// particles still out live on.
void ParticleSystem::Play() {
  if (!playing_) {
    cycleTime_ = 0.0f;
    emitCarry_ = 0.0f;
    nextBurst_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  if (clear) particles_.clear();
}

// A value between the two ends, given in either order. Equal ends take no number from the random
// source, so turning a fixed setting into a range shifts the values drawn after it.
float ParticleSystem::Range(Vector2 r) {
  if (r.x == r.y) return r.x;
  return std::uniform_real_distribution<float>(std::min(r.x, r.y), std::max(r.x, r.y))(random_);
}

Vector2 ParticleSystem::Origin() const { return _worldSpace ? Vector2(transform()->position()) : Vector2{}; }

void ParticleSystem::Spawn() {
  // At the limit new particles are dropped, which also keeps the vector within its reserved
  // storage.
  if (static_cast<int>(particles_.size()) >= _maxParticles) return;
  constexpr float kDeg = 0.017453292519943295f;
  float axis = _direction, spread = 0.0f;
  Vector2 offset;
  if (_shape == "cone") spread = _angle;
  if (_shape == "circle") spread = 180.0f;
  if (_shape != "point" && _radius > 0.0f) {
    // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
    // radius, within which lies a quarter of the area.
    float a = Range({0, 360}) * kDeg, r = _radius * std::sqrt(Range({0, 1}));
    offset = {std::cos(a) * r, std::sin(a) * r};
  }
  // With the default axis 90 and angle 25, a cone throws between 65 and 115 degrees.
  float heading = (axis + Range({-spread, spread})) * kDeg;
  Vector2 dir{std::cos(heading), std::sin(heading)};
  if (_worldSpace) {
    // Thrown in the emitter's orientation, then left to the world.
    float rot = transform()->eulerAngles().z;
    Affine2D r = Affine2D::Rotation(rot);
    dir = r.ApplyVector(dir);
    offset = r.ApplyVector(offset);
  }
  Particle p;
  p.position = Origin() + offset;
  p.velocity = dir * Range(_startSpeed);
  p.age = 0.0f;
  // The floor keeps the division by lifetime in Draw away from zero.
  p.lifetime = std::max(0.01f, Range(_startLifetime));
  p.size = Range(_startSize);
  p.rotation = Range(_startRotation);
  p.spin = Range(_angularVelocity);
  particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

// Particles out already move before new ones are emitted, so a new one is first drawn at age 0
// where it was thrown. Ageing goes on after Stop; only emission needs playing_.
void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= kGravity * _gravityModifier * dt;
    // Held at zero so that a long step cannot reverse the motion: drag 5 over 0.25 s would give a
    // factor of -0.25.
    if (_drag > 0.0f) p.velocity *= std::max(0.0f, 1.0f - _drag * dt);
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  float before = cycleTime_;
  cycleTime_ += dt;
  if (_emissionEnabled) {
    // A one-shot system emits only within its duration.
    float from = _looping ? before : std::min(before, _duration);
    float to = _looping ? cycleTime_ : std::min(cycleTime_, _duration);
    // The fraction of a particle is carried over, so slow rates work at high frame rates: 10 a
    // second at 0.016 s adds 0.16 a step, and the seventh step emits one and keeps 0.12.
    emitCarry_ += _rateOverTime * std::max(0.0f, to - from);
    int n = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
    // Relies on the bursts being sorted by time, as Fields leaves them after reading. The index
    // passes each burst once a cycle, and one timed beyond the duration does not fire.
    for (; nextBurst_ < _bursts.size() && _bursts[nextBurst_].time <= std::min(cycleTime_, _duration); ++nextBurst_)
      Emit(_bursts[nextBurst_].count);
  }
  if (cycleTime_ >= _duration) {
    if (_looping) {
      // Subtracting keeps the overshoot, so cycles do not drift: 5.02 of 5 goes on from 0.02.
      cycleTime_ -= _duration;
      nextBurst_ = 0;
    } else {
      cycleTime_ = _duration;
      // A one-shot system stays playing until its last particle is gone.
      if (particles_.empty()) playing_ = false;
    }
  }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

Bounds ParticleSystem::bounds() const {
  Vector2 o = transform()->position();
  // Starts as a point at the emitter, which is also the result when no particle is out.
  Bounds b{o, {0, 0}};
  Affine2D m = _worldSpace ? Affine2D{} : transform()->localToWorldMatrix();
  float pad = 0.0f;
  for (const Particle& p : particles_) {
    b.Encapsulate(m.Apply(p.position));
    pad = std::max(pad, p.size * std::max(1.0f, _endSize));
  }
  b.extents += Vector2{pad, pad};
  return b;
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (particles_.empty()) return;
  std::shared_ptr<const Texture> tex = _sprite && _sprite->texture() ? _sprite->texture() : SoftDot();
  Affine2D m = _worldSpace ? ctx.worldToPixels : ctx.worldToPixels * transform()->localToWorldMatrix();
  // The scratch buffers are shared and emptied by each call, so they must be handed to
  // AddTriangles before anything else asks for them.
  auto& [v, idx] = ctx.list.scratch();
  for (const Particle& p : particles_) {
    float t = p.age / p.lifetime;
    // The size runs linearly to _endSize times the start: size 0.2 with end size 3 is 0.4 wide at
    // half life, so half is 0.2.
    float half = p.size * (1.0f + (_endSize - 1.0f) * t) * 0.5f;
    Color c = Color::LerpUnclamped(_startColor, _endColor, t);
    Affine2D r = Affine2D::Rotation(p.rotation);
    Vector2 ax = r.ApplyVector({half, 0}), ay = r.ApplyVector({0, half});
    int k = static_cast<int>(v.size());
    // The emitter's y points up while v grows downwards, hence v is 1 on the -ay side.
    v.push_back({m.Apply(p.position - ax - ay), c, {0, 1}});
    v.push_back({m.Apply(p.position + ax - ay), c, {1, 1}});
    v.push_back({m.Apply(p.position + ax + ay), c, {1, 0}});
    v.push_back({m.Apply(p.position - ax + ay), c, {0, 0}});
    idx.insert(idx.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
  }
  ctx.list.SetBlend(_additive ? BlendMode::Additive : BlendMode::Alpha);
  ctx.list.AddTriangles(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()), tex);
  // The blend mode stays in force for later draws in the list, so it is set back to Alpha.
  ctx.list.SetBlend(BlendMode::Alpha);
}

void ParticleSystem::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("duration", _duration);
  v("looping", _looping);
  v("playOnAwake", _playOnAwake);
  v("startLifetime", _startLifetime);
  v("startSpeed", _startSpeed);
  v("startSize", _startSize);
  v("startRotation", _startRotation);
  v("angularVelocity", _angularVelocity);
  v("startColor", _startColor);
  v("endColor", _endColor);
  v("endSize", _endSize);
  v("gravityModifier", _gravityModifier);
  v("drag", _drag);
  v("maxParticles", _maxParticles);
  v("worldSpace", _worldSpace);
  v("emissionEnabled", _emissionEnabled);
  v("rateOverTime", _rateOverTime);
  v("bursts", _bursts);
  v("shape", _shape);
  v("radius", _radius);
  v("direction", _direction);
  v("angle", _angle);
  v("additive", _additive);
  v("seed", _seed);
  v("sprite", _sprite);
  if (v.reading()) {
    // Simulate walks the bursts with one index and would hold back an early burst listed after a
    // later one.
    std::sort(_bursts.begin(), _bursts.end(), [](auto& a, auto& b) { return a.time < b.time; });
    ReserveParticles();
  }
}

}  // namespace Engine
