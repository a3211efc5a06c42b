#pragma once
// Puts the water's drawn surface on an authored sorting layer and order, so
// it can cover what floats in it.
#include <string>

#include "Engine/Core/Component.h"

namespace Game {

class WaterRenderLayer : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;

 private:
  std::string _sortingLayerName;
  int _sortingOrder = 0;
};

}  // namespace Game
