/*
 * Enters the concrete widgets in the type registry, each under its class name; the two base
 * classes are left out. Templates refer to these strings, so renaming one breaks the templates
 * that use it, even if the class is renamed to match.
 */
#include "PFramework/Runtime/Widgets/WidgetTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/Widgets/UIButtonLoadScene.h"
#include "PFramework/Runtime/Widgets/UIButtonOpenPopup.h"
#include "PFramework/Runtime/Widgets/UIButtonOpenURL.h"
#include "PFramework/Runtime/Widgets/UIButtonReloadScene.h"
#include "PFramework/Runtime/Widgets/UIGraphicsScale.h"
#include "PFramework/Runtime/Widgets/UITextBase.h"

namespace PFramework::Runtime {

void RegisterWidgetTypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<UIButtonLoadScene>("UIButtonLoadScene");
  TypeRegistry::Register<UIButtonReloadScene>("UIButtonReloadScene");
  TypeRegistry::Register<UIButtonOpenURL>("UIButtonOpenURL");
  TypeRegistry::Register<UIButtonOpenPopup>("UIButtonOpenPopup");
  TypeRegistry::Register<UIGraphicsScale>("UIGraphicsScale");
}

}  // namespace PFramework::Runtime
