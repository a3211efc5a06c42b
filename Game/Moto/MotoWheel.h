#pragma once
// One wheel: whether it touches something, the landing dust, and the wheel
// triggers of level objects. Any ending contact clears the grounded flag,
// even while another contact goes on; the next starting contact sets it.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoWheel : public PFramework::Runtime::MonoCached {
 public:
  // Faster than this (units per second) a touch-down raises landing dust.
  static constexpr float kLandingDustSpeed = 2.0f;

  bool IsGrounded() const { return _isGrounded; }
  Engine::Rigidbody2D* Rigidbody() const { return _rigidbody.get(); }

  Engine::Event<const Engine::Collision2D&> OnCollisionEnter;
  Engine::Event<const Engine::Collision2D&> OnCollisionExit;

  void Awake() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
  void OnCollisionExit2D(const Engine::Collision2D& collision) override;
  void OnTriggerEnter2D(Engine::Collider2D* other) override;

 private:
  bool _isGrounded = false;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Game
