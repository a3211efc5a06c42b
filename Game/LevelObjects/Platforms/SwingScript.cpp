/*
 * Any wheel sets the swing off; the authored trigger name has no say in it.
 */
#include "Game/LevelObjects/Platforms/SwingScript.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"

namespace Game {

void SwingScript::Fields(Engine::FieldVisitor& v) {
  v("day1", day1);
  v("whoTrigger", whoTrigger);
}

void SwingScript::OnTriggerEnter(MotoWheel*) {
  if (day1) day1->set_bodyType(Engine::RigidbodyType2D::Dynamic);
  // Only the first collider found is disabled, so others on the object stay solid.
  if (auto* first = GetComponent<Engine::Collider2D>()) first->set_enabled(false);
}

}  // namespace Game
