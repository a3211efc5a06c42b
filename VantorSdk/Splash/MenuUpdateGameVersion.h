#pragma once
// Writes the game's version ("v1.1") into the Text on its object, so a menu
// that carries it always shows the running build's version.
#include "Engine/Core/Component.h"

namespace Vantor {

class MenuUpdateGameVersion : public Engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace Vantor
