/*
 * Registers the cover component of scene changes with the type registry under a fixed string name.
 */
#include "PFramework/Runtime/SceneTransition/SceneTransitionTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/SceneTransition/SceneTransition.h"

namespace PFramework::Runtime {

void RegisterSceneTransitionTypes() { Engine::TypeRegistry::Register<SceneTransition>("SceneTransition"); }

}  // namespace PFramework::Runtime
