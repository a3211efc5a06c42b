#pragma once
// Lets bodies fall: every time the rider's body enters, its bodies turn dynamic.
#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class TriggerChangeRigibody : public Engine::Behaviour, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto*) override {
    for (const auto& body : rigidbodys)
      if (body) body->set_bodyType(Engine::RigidbodyType2D::Dynamic);
  }
  void Fields(Engine::FieldVisitor& v) override { v("rigidbodys", rigidbodys); }

 private:
  std::vector<Engine::Ref<Engine::Rigidbody2D>> rigidbodys;
};

}  // namespace Game
