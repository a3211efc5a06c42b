/*
 * Prepares the burst on waking and, once collected, boosts the bike and hangs the burst on it. The
 * base class has already hidden the pickup by then, so the burst has to be an object of its own to
 * be seen.
 */
#include "Game/LevelObjects/Triggers/ItemRocket.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Moto/Moto.h"

namespace Game {

void ItemRocket::Fields(Engine::FieldVisitor& v) {
  v("_power", _power);
  v("_duration", _duration);
}

void ItemRocket::Awake() {
  // Without a template the burst stays empty and the pickup still gives its boost.
  if (const Engine::Template* fx = PrefabFactory::FXItemRocketCollected()) {
    Engine::GameObject* burst = Engine::Instantiate(*fx);
    burst->SetActive(false);
    _burst = burst;
  }
}

void ItemRocket::OnCollected(Moto* moto) {
  if (!moto) return;
  moto->BoostPower(_power, _duration);
  if (Engine::GameObject* burst = _burst.get()) {
    // Under the bike with the template's values as local ones, shown from its start.
    burst->SetActive(false);
    burst->transform()->SetParent(moto->transform(), false);
    burst->SetActive(true);
  }
}

}  // namespace Game
