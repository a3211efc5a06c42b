#pragma once
// What a charge flings: a body that hangs frozen (out of the simulation) until
// the rider's body enters this trigger, then falls free with one push of
// `force` pointing away from the charge. The push comes with the rider's
// arrival, not with the charge's fuse. Fires once.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class FlungBody : public Engine::Behaviour, public IMotoCollidable {
 public:
  void SetTNT(Engine::Transform* tnt) { _tnt = tnt; }

  void OnTriggerEnter(Moto* moto) override;
  void Awake() override;

 protected:
  // The derived components author these under their own names.
  Engine::Ref<Engine::Rigidbody2D> _body;
  Engine::Ref<Engine::Transform> _tnt;
  float _force = 0.0f;

 private:
  Engine::Ref<Engine::BoxCollider2D> _boxCollider;
};

}  // namespace Game
