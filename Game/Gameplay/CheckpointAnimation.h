/*
 * Links a checkpoint's event to a tween on a separate root transform.
 */
#pragma once
// Pulses a checkpoint's art when it is reached.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/TweenHandle.h"

namespace Game {

class Checkpoint;

class CheckpointAnimation : public Engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void Checkpoint_OnActive();

 private:
  Engine::Ref<Engine::Transform> _root;
  // Kept from Awake so OnDestroy can remove the listener it added.
  Engine::Ref<Checkpoint> _checkpoint;
  // Held so a running pulse can be killed.
  Engine::TweenHandle _tween;
};

}  // namespace Game
