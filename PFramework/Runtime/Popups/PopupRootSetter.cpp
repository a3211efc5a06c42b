/*
 * Hands its own transform to PopupHelper on Awake, replacing any earlier root.
 */
#include "PFramework/Runtime/Popups/PopupRootSetter.h"

#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace PFramework::Runtime {

void PopupRootSetter::Awake() { PopupHelper::SetPopupRoot(TransformCached()); }

}  // namespace PFramework::Runtime
