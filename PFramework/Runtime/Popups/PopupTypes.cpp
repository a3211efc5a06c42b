/*
 * Connects the popup components to the string names by which templates refer to them.
 * PopupTransition is left out because it is abstract and cannot be created itself; its four
 * concrete kinds are listed instead.
 */
#include "PFramework/Runtime/Popups/PopupTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/Popups/PopupConfirm.h"
#include "PFramework/Runtime/Popups/PopupMessage.h"
#include "PFramework/Runtime/Popups/PopupRootSetter.h"
#include "PFramework/Runtime/Popups/PopupTransitionBackground.h"
#include "PFramework/Runtime/Popups/PopupTransitionFade.h"
#include "PFramework/Runtime/Popups/PopupTransitionMove.h"
#include "PFramework/Runtime/Popups/PopupTransitionScale.h"

namespace PFramework::Runtime {

void RegisterPopupTypes() {
  using Engine::TypeRegistry;
  // The names are plain strings, so renaming a class does not change them, and altering one breaks
  // the templates that use it.
  TypeRegistry::Register<PopupBehaviour>("PopupBehaviour");
  TypeRegistry::Register<PopupConfirm>("PopupConfirm");
  TypeRegistry::Register<PopupMessage>("PopupMessage");
  TypeRegistry::Register<PopupRootSetter>("PopupRootSetter");
  TypeRegistry::Register<PopupTransitionFade>("PopupTransitionFade");
  TypeRegistry::Register<PopupTransitionScale>("PopupTransitionScale");
  TypeRegistry::Register<PopupTransitionMove>("PopupTransitionMove");
  TypeRegistry::Register<PopupTransitionBackground>("PopupTransitionBackground");
}

}  // namespace PFramework::Runtime
