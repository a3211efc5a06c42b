/*
 * Puts the framework's types into the engine's type registry in one call. Four singleton classes
 * are registered here directly, then each feature area adds its own through its own function, and
 * PDebug is installed last.
 */
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/Audio/FrameworkAudioTypes.h"
#include "PFramework/Runtime/Extensions/PDebug.h"
#include "PFramework/Runtime/Popups/PopupTypes.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionTypes.h"
#include "PFramework/Runtime/Sequences/SequenceTypes.h"
#include "PFramework/Runtime/Singletons/GlobalCoroutine.h"
#include "PFramework/Runtime/Singletons/MonoCallback.h"
#include "PFramework/Runtime/Singletons/PFactory.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"
#include "PFramework/Runtime/Widgets/WidgetTypes.h"

namespace PFramework::Runtime {

void RegisterFrameworkTypes() {
  using Engine::TypeRegistry;
  // The names are written out by hand, so renaming a class leaves its registered name alone.
  TypeRegistry::Register<MonoCallback>("MonoCallback");
  TypeRegistry::Register<ScriptableObjectManager>("ScriptableObjectManager");
  TypeRegistry::Register<GlobalCoroutine>("GlobalCoroutine");
  TypeRegistry::Register<PFactory>("PFactory");
  RegisterFrameworkAudioTypes();
  RegisterPopupTypes();
  RegisterSceneTransitionTypes();
  RegisterSequenceTypes();
  RegisterWidgetTypes();
  PDebug::Install();
}

}  // namespace PFramework::Runtime
