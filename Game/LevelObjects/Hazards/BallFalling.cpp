/*
 * Turns one rider contact into a drop: the object's own box collider goes off, then the rope's
 * body, if set, starts to fall.
 */
#include "Game/LevelObjects/Hazards/BallFalling.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"

namespace Game {

void BallFalling::Fields(Engine::FieldVisitor& v) { v("_ropeRigid", _ropeRigid); }

void BallFalling::OnTriggerEnter(Moto*) {
  if (auto* box = GetComponent<Engine::BoxCollider2D>()) box->set_enabled(false);
  if (_ropeRigid) _ropeRigid->set_bodyType(Engine::RigidbodyType2D::Dynamic);
}

}  // namespace Game
