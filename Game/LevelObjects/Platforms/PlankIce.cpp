/*
 * The first wheel starts a delayed call on the physics clock, and that call swaps the intact plank
 * for its fragments. Destroying the plank kills the call, so it cannot run on a dead object.
 */
#include "Game/LevelObjects/Platforms/PlankIce.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

void PlankIce::Fields(Engine::FieldVisitor& v) {
  v("_piece0", _piece0);
  v("_pieces", _pieces);
  v("_delay", _delay);
}

void PlankIce::OnTriggerEnter(MotoWheel*) {
  // The flag keeps a second wheel from restarting the delay, even if its entry is still delivered
  // after the trigger is off.
  if (_collided) return;
  if (auto* trigger = GetComponent<Engine::BoxCollider2D>()) trigger->set_enabled(false);
  _collided = true;
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(_delay, [this] { Break(); }, false).SetUpdate(Engine::UpdateType::Fixed);
}

void PlankIce::Break() {
  if (_piece0) _piece0->SetActive(false);
  for (const auto& piece : _pieces)
    if (piece) piece->Active();
}

}  // namespace Game
