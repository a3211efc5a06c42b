#pragma once
// A pickup: when the rider's body reaches it, it disappears and the kind of
// pickup does its part.
#include "PFramework/Runtime/Singletons/MonoCached.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class ItemCollectable : public PFramework::Runtime::MonoCached, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto* moto) override {
    GameObjectCached()->SetActive(false);
    OnCollected(moto);
  }
  virtual void OnCollected(Moto*) {}
};

}  // namespace Game
