/*
 * Maps two names to component classes in the engine's registry, and must run before either is
 * looked up by name.
 */
#include "PFramework/Runtime/Audio/FrameworkAudioTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"

namespace PFramework::Runtime {

void RegisterFrameworkAudioTypes() {
  Engine::TypeRegistry::Register<AudioManager>("AudioManager");
  Engine::TypeRegistry::Register<AudioScript>("AudioScript");
}

}  // namespace PFramework::Runtime
