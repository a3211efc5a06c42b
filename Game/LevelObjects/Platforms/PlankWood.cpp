/*
 * Releases the boards at once and leaves the removal of its own object to a delayed call on the
 * physics clock. If the plank is destroyed sooner, the call is killed with it.
 */
#include "Game/LevelObjects/Platforms/PlankWood.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

void PlankWood::Fields(Engine::FieldVisitor& v) {
  v("_rigidbodies", _rigidbodies);
  v("_destroyDelay", _destroyDelay);
}

void PlankWood::OnTriggerEnter(Moto*) {
  if (auto* trigger = GetComponent<Engine::BoxCollider2D>()) trigger->set_enabled(false);
  for (const auto& body : _rigidbodies)
    if (body) body->set_bodyType(Engine::RigidbodyType2D::Dynamic);
  // Should another entry arrive, the countdown starts over rather than a second one running beside
  // it.
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(_destroyDelay, [this] { Engine::Object::Destroy(gameObject()); }, false)
               .SetUpdate(Engine::UpdateType::Fixed);
}

}  // namespace Game
