#pragma once
// The water's answer to a body falling in: a splash effect (pooled) and one
// of the water sounds where it entered, and a ripple on the surface. Bodies
// merely drifting in (slower than kSplashSpeed downwards) only ripple it. A
// bike arrives as several bodies at once (frame, wheels, then the rider's
// limbs), so splashes closer together than kSplashInterval make one.
#include "Engine/Assets/Template.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/WaterVolume2D.h"

namespace Game {

class WaterWaves;

class WaterSplash : public Engine::Behaviour {
 public:
  static constexpr float kSplashSpeed = 1.0f;      // units per second, downwards
  static constexpr float kSplashInterval = 0.3f;   // seconds of game time

  void Volume_OnBodyEnter(const Engine::WaterEntry& entry);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::AssetRef<Engine::Template> _splashEffect;
  Engine::Ref<Engine::WaterVolume2D> _volume;
  Engine::Ref<WaterWaves> _waves;
  double _lastSplash = -1e9;
};

}  // namespace Game
