/*
 * Copies the marker's local x and y unconverted into the body's centre of mass, so the marker
 * belongs directly under the body.
 */
#include "Game/Moto/SetCenterMass.h"

#include "Engine/Core/FieldVisitor.h"

namespace Game {

void SetCenterMass::Fields(Engine::FieldVisitor& v) { v("centerMass", centerMass); }

void SetCenterMass::Start() {
  auto* body = GetComponent<Engine::Rigidbody2D>();
  if (!body || !centerMass) return;
  Engine::Vector3 p = centerMass->localPosition();
  body->set_centerOfMass({p.x, p.y});
}

}  // namespace Game
