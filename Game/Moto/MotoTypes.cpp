#include "Game/Moto/MotoTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Moto/ControlPanel.h"

namespace Game {

void RegisterMotoTypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<ControlPanel>("ControlPanel");
  TypeRegistry::Register<ControlManager>("ControlManager");
}

}  // namespace Game
