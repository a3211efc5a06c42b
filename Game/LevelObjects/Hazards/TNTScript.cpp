/*
 * Takes a charge from contact to blast: a matching contact calls ActiveTNT, which starts a delayed
 * call on the physics step, and that call runs Explode. Explode hides the object, posts the camera
 * shake, pushes the bodies it finds, then places a pooled effect and plays a sound. Charges share
 * a live count, which sizes the effect pool, and one buffer of overlap hits.
 */
#include "Game/LevelObjects/Hazards/TNTScript.h"

#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/ExplosionForce.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Events/EventCameraShake.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/LevelObjects/LevelObjectSound.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

namespace {
constexpr float kForceScale = 0.2f;
// Charges alive: no more blasts than this can be showing at once, so the
// effect's pool holds as many from the moment the level is built.
int s_charges = 0;
}

void TNTScript::Fields(Engine::FieldVisitor& v) {
  v("_force", _force);
  v("_radius", _radius);
  v("_upliftModifer", _upliftModifer);
  v("_waitTime", _waitTime);
  v("_triggerWithWho", _triggerWithWho);
  v("_trigger", _trigger);
  v("_lmExplode", _lmExplode);
  v("_objExplosionEffect", _objExplosionEffect);
}

void TNTScript::Awake() {
  _rigidbody = GetComponent<Engine::Rigidbody2D>();
  // The count rises before the call, so the third living charge asks for 3 effects.
  GamePool::Warm(ExplosionEffect(), ++s_charges);
}

void TNTScript::OnDestroy() {
  // The delayed call captures `this`, so it must not outlive the charge.
  _tween.Kill();
  --s_charges;
}

const Engine::Template* TNTScript::ExplosionEffect() const {
  return _objExplosionEffect ? _objExplosionEffect.get() : PrefabFactory::FXTNTExplosion();
}

void TNTScript::OnTriggerEnter(Moto*) {
  if (_triggerWithWho == "Player") ActiveTNT();
}

void TNTScript::OnTriggerEnter(MotoWheel*) {
  if (_triggerWithWho == "Motor") ActiveTNT();
}

void TNTScript::ActiveTNT() {
  if (_trigger) _trigger->set_enabled(false);
  // A repeated call restarts the wait instead of leaving two fuses running.
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(_waitTime, [this] { Explode(); }, false).SetUpdate(Engine::UpdateType::Fixed);
}

void TNTScript::Explode() {
  GameObjectCached()->SetActive(false);
  PFramework::Runtime::StaticBus<EventCameraShake>::Post();

  const Engine::Vector3 p = Position();
  const Engine::Vector2 centre{p.x, p.y};
  static std::vector<Engine::Collider2D*> hits;  // kept: a blast allocates nothing
  Engine::Physics2D::OverlapCircleAll(centre, _radius, _lmExplode, hits);
  for (Engine::Collider2D* hit : hits) {
    // The body is sought on the collider's own object; a collider with none there gets no push.
    auto* body = hit->gameObject()->GetComponent<Engine::Rigidbody2D>();
    if (!body || _force <= 0.0f) continue;
    // A `_force` of 500 goes in as 100, before any falloff with distance.
    Engine::AddExplosionForce(*body, kForceScale * _force, centre, _radius, _upliftModifer, Engine::ForceMode2D::Force);
  }

  if (Engine::GameObject* effect = GamePool::Get(ExplosionEffect())) effect->transform()->set_position(p);
  LevelObjectSound::PlayRandom(AudioFactory::SFXTNTExplosions(), p);
}

void TNTScript::CopyValue(const TNTScript& other) {
  _force = other._force;
  _radius = other._radius;
  _upliftModifer = other._upliftModifer;
  _waitTime = other._waitTime;
  _triggerWithWho = other._triggerWithWho;
  std::vector<Engine::BoxCollider2D*> boxes;
  other.gameObject()->GetComponents(boxes);
  // Index 1 is the second box, so the source needs at least two; otherwise this trigger keeps its
  // own size and offset.
  if (_trigger && boxes.size() >= 2) {
    _trigger->set_size(boxes[1]->size());
    _trigger->set_offset(boxes[1]->offset());
  }
}

}  // namespace Game
