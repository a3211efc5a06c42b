#pragma once
// A rope swing: when a wheel reaches it, its holding body turns dynamic and
// its first collider goes, so the swing drops under the bike.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Moto/IMotoWheelCollidable.h"

namespace Game {

class SwingScript : public Engine::Behaviour, public IMotoWheelCollidable {
 public:
  void OnTriggerEnter(MotoWheel* wheel) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::Rigidbody2D> day1;
  std::string whoTrigger;  // authored, not read
};

}  // namespace Game
