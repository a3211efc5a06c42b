/*
 * Connects the component classes to the type registry and then installs the feedback
 * implementation. RegisterMotoTypes is one straight run of calls, and a template naming one of
 * these types needs it to have run first. Feedback requests made before the install at the end do
 * nothing.
 */
#include "Game/Moto/MotoTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Moto/ControlPanel.h"
#include "Game/Moto/GameMotoFeedback.h"
#include "Game/Moto/MotoRenderer.h"
#include "Game/Moto/Moto.h"
#include "Game/Moto/MotoCenterOfMass.h"
#include "Game/Moto/MotoCharacterRagdoll.h"
#include "Game/Moto/MotoCharacterSimulator.h"
#include "Game/Moto/MotoCollision.h"
#include "Game/Moto/MotoCrashHandler.h"
#include "Game/Moto/MotoEffect.h"
#include "Game/Moto/MotoEngine.h"
#include "Game/Moto/MotoFlipDetector.h"
#include "Game/Moto/MotoWheel.h"
#include "Game/Moto/SetCenterMass.h"

namespace Game {

void RegisterMotoTypes() {
  using Engine::TypeRegistry;
  // The string is the lookup name and is independent of the class name, so renaming a class must
  // leave its string as it is while templates still use it.
  TypeRegistry::Register<ControlPanel>("ControlPanel");
  TypeRegistry::Register<ControlManager>("ControlManager");
  TypeRegistry::Register<MotoRenderer>("MotoRenderer");
  TypeRegistry::Register<Moto>("Moto");
  TypeRegistry::Register<MotoEngine>("MotoEngine");
  TypeRegistry::Register<MotoWheel>("MotoWheel");
  TypeRegistry::Register<MotoCharacterSimulator>("MotoCharacterSimulator");
  TypeRegistry::Register<MotoCenterOfMass>("MotoCenterOfMass");
  TypeRegistry::Register<SetCenterMass>("SetCenterMass");
  TypeRegistry::Register<MotoCollision>("MotoCollision");
  TypeRegistry::Register<MotoCrashHandler>("MotoCrashHandler");
  TypeRegistry::Register<MotoCharacterRagdoll>("MotoCharacterRagdoll");
  TypeRegistry::Register<MotoFlipDetector>("MotoFlipDetector");
  TypeRegistry::Register<MotoEffect>("MotoEffect");
  // The bike's sounds and effects play from here on.
  GameMotoFeedback::InstallOnce();
}

}  // namespace Game
