#pragma once
// Sprites thrown out from a point, a circle or a cone, each living its own
// lifetime, changing colour and size as it ages, pulled by gravity and slowed
// by drag. Emission is a steady rate plus timed bursts; switching emission off
// stops new particles while those already out live on. Randomness comes from
// the system's own seeded source, so effects never shift the game's random
// sequence.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

struct ParticleBurst {
  float time = 0.0f;  // seconds into each cycle
  int count = 10;
  void Fields(FieldVisitor& v);
};

class ParticleSystem final : public Renderer {
 public:
  void Play();
  // Stops emitting; with `clear` the particles go at once.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Throws out `count` particles now, whatever the emission switch.
  void Emit(int count);
  // Advances the simulation (Update does this with the frame's delta).
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && _emissionEnabled && (cycleTime_ < _duration || _looping); }
  bool emissionEnabled() const { return _emissionEnabled; }
  void set_emissionEnabled(bool e) { _emissionEnabled = e; }
  float rateOverTime() const { return _rateOverTime; }
  void set_rateOverTime(float r) { _rateOverTime = r; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return cycleTime_; }

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
  void Awake() override;
  void Update() override;
  void Fields(FieldVisitor& v) override;

 protected:
  void OnRendererEnable() override;

 private:
  struct Particle {
    Vector2 position, velocity;
    float age, lifetime, size, rotation, spin;
  };
  float Range(Vector2 r);
  void ReserveParticles();
  void Spawn();
  Vector2 Origin() const;

  float _duration = 5.0f;
  bool _looping = true;
  bool _playOnAwake = true;
  Vector2 _startLifetime{1.0f, 1.0f};
  Vector2 _startSpeed{2.0f, 2.0f};
  Vector2 _startSize{0.2f, 0.2f};
  Vector2 _startRotation{0.0f, 0.0f};
  Vector2 _angularVelocity{0.0f, 0.0f};
  Color _startColor = Color::white();
  Color _endColor = Color::white().WithAlpha(0.0f);
  float _endSize = 1.0f;  // size at the end of life, as a fraction of the start size
  float _gravityModifier = 0.0f;
  float _drag = 0.0f;
  int _maxParticles = 200;
  bool _worldSpace = true;  // particles stay where they were thrown when the emitter moves
  bool _emissionEnabled = true;
  float _rateOverTime = 10.0f;
  std::vector<ParticleBurst> _bursts;
  std::string _shape = "cone";  // point | circle | cone
  float _radius = 0.0f;
  float _direction = 90.0f;  // cone axis, degrees from +x in the emitter's space
  float _angle = 25.0f;      // cone half-angle, degrees
  bool _additive = false;
  uint32_t _seed = 0;  // 0: one per system
  AssetRef<Sprite> _sprite;  // none: a soft round dot

  std::vector<Particle> particles_;
  std::mt19937 random_;
  bool playing_ = false;
  float cycleTime_ = 0.0f;
  float emitCarry_ = 0.0f;
  size_t nextBurst_ = 0;
};

}  // namespace Engine
