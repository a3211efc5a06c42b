#pragma once
// The finish line: the bike's body reaching it wins the run, once. Its direct
// children are the celebration (fireworks, banners), inactive until then.
#include "Game/Moto/IMotoCollidable.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class Finish : public PFramework::Runtime::MonoCached, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto* moto) override;
};

}  // namespace Game
