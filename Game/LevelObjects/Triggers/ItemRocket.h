#pragma once
// The rocket pickup: a boost of `_power` for `_duration` seconds (a later
// rocket replaces an earlier one's boost) and a burst on the bike. The burst
// is made, hidden, with the pickup, so taking it mid-ride builds nothing.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Game/LevelObjects/Triggers/ItemCollectable.h"

namespace Game {

class ItemRocket : public ItemCollectable {
 public:
  void Awake() override;
  void OnCollected(Moto* moto) override;
  // Authoring: takes `other`'s power and duration.
  void CopyValue(const ItemRocket& other) {
    _power = other._power;
    _duration = other._duration;
  }

  void Fields(Engine::FieldVisitor& v) override;

 private:
  float _power = 0.0f;
  float _duration = 0.0f;
  Engine::Ref<Engine::GameObject> _burst;  // moves onto the bike when taken; hides itself when done
};

}  // namespace Game
