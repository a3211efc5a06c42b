#include "Game/Replay/StateHash.h"

#include <bit>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Game {

void StateHash::Add(uint64_t value) {
  for (int i = 0; i < 8; ++i) {
    value_ ^= (value >> (8 * i)) & 0xffu;
    value_ *= 0x100000001b3ull;  // FNV-1a prime
  }
}

void StateHash::Add(float value) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(value))); }

void StateHash::AddBodies(const Engine::GameObject* root) {
  if (!root) return;
  // Kept between hashes: a ride's end is hashed without allocating.
  static thread_local std::vector<Engine::Rigidbody2D*> bodies;
  bodies.clear();
  root->GetComponentsInChildren(bodies, true);
  // Kinematic bodies follow animation, which runs by the frame, not the step.
  std::erase_if(bodies, [](const Engine::Rigidbody2D* b) { return b->bodyType() != Engine::RigidbodyType2D::Dynamic; });
  Add(static_cast<uint64_t>(bodies.size()));
  for (const Engine::Rigidbody2D* body : bodies) {
    const Engine::Vector2 p = body->position(), v = body->velocity();
    Add(p.x);
    Add(p.y);
    Add(body->rotation());
    Add(v.x);
    Add(v.y);
    Add(body->angularVelocity());
  }
}

}  // namespace Game
