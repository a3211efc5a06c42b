#pragma once
// The boost trail behind the bike and the dust at the rear wheel.
#include "Engine/Core/Ref.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"

namespace Game {

class MotoEffect : public Engine::Behaviour {
 public:
  void SetTrailBoost(bool enabled);
  // Switches emission only: dust already in the air lives on.
  void SetWheelDust(bool enabled);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;

 private:
  Engine::Ref<Engine::TrailRenderer> _trailBoost;
  Engine::Ref<Engine::ParticleSystem> _wheelDust;
};

}  // namespace Game
