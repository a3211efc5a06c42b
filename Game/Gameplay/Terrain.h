#pragma once
// Ground drawn and collided from one outline: on waking it hands the closed
// outline to the chain collider and the polygon renderer on its object, so
// what the rider sees is exactly what the wheels roll on.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector2.h"

namespace Game {

class Terrain : public Engine::Behaviour {
 public:
  const std::vector<Engine::Vector2>& Outline() const { return _outline; }
  void SetOutline(std::vector<Engine::Vector2> outline);

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void Apply();

  std::vector<Engine::Vector2> _outline;
};

}  // namespace Game
