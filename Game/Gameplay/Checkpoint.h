#pragma once
// A point of the level the rider can be revived at. Reached once per scene
// load, by touch or by a resume placing the bike on it; the reached count
// (not the identity) is what the game data keeps, so levels list their
// checkpoints in riding order.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Engine {
class GameObject;
}

namespace Game {

class Checkpoint : public Engine::Behaviour, public IMotoCollidable {
 public:
  // Marks it reached, tells OnActive, and shows the reached art.
  void Active();
  // Shows the art matching the reached state.
  void UpdateSignal();
  bool Activated() const { return _activated; }

  // Raised when the checkpoint becomes reached.
  Engine::Event<> OnActive;

  // A first touch: reached, the checkpoint sound, EventCheckpoint, then the count is raised.
  void OnTriggerEnter(Moto* moto) override;

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::GameObject> _objOff;
  Engine::Ref<Engine::GameObject> _objOn;
  bool _activated = false;
};

}  // namespace Game
