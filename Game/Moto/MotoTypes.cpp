#include "Game/Moto/MotoTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Moto/ControlPanel.h"
#include "Game/Moto/MotoRenderer.h"

namespace Game {

void RegisterMotoTypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<ControlPanel>("ControlPanel");
  TypeRegistry::Register<ControlManager>("ControlManager");
  TypeRegistry::Register<MotoRenderer>("MotoRenderer");
}

}  // namespace Game
