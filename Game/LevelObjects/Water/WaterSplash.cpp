/*
 * Listens to the water volume and passes each entry through two filters, speed and then time,
 * before it makes a splash; the ripple comes ahead of both.
 */
#include "Game/LevelObjects/Water/WaterSplash.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/LevelObjects/LevelObjectSound.h"
#include "Game/LevelObjects/Water/WaterWaves.h"

namespace Game {

void WaterSplash::Fields(Engine::FieldVisitor& v) { v("_splashEffect", _splashEffect); }

void WaterSplash::Awake() {
  _volume = GetComponent<Engine::WaterVolume2D>();
  _waves = GetComponent<WaterWaves>();
  if (_volume) _volume->onBodyEnter.Add(this, &WaterSplash::Volume_OnBodyEnter);
  GamePool::Warm(_splashEffect.get(), 2);  // a splash may still be playing when the next comes
}

void WaterSplash::OnDestroy() {
  // The volume holds a pointer to this object, so the handler must come off before the object is
  // gone.
  if (_volume) _volume->onBodyEnter.Remove(this, &WaterSplash::Volume_OnBodyEnter);
}

void WaterSplash::Volume_OnBodyEnter(const Engine::WaterEntry& entry) {
  if (!isActiveAndEnabled()) return;
  if (_waves) _waves->Disturb(entry.point.x, entry.velocity.y);
  // Falling is negative y: -3 passes as 3, -0.5 stops here, and so does anything rising.
  if (-entry.velocity.y < kSplashSpeed) return;
  const double now = Engine::Time::timeAsDouble();
  // Dropped entries do not move the mark: after a splash at 10.0 s, one at 10.2 s is dropped and
  // one at 10.35 s splashes.
  if (now - _lastSplash < kSplashInterval) return;
  _lastSplash = now;
  const Engine::Vector3 at{entry.point.x, entry.point.y, 0.0f};
  if (Engine::GameObject* fx = GamePool::Get(_splashEffect.get())) fx->transform()->set_position(at);
  LevelObjectSound::PlayRandom(AudioFactory::SFXWaters(), at);
}

}  // namespace Game
