/*
 * Passes the stored address to the platform's URL opener when clicked.
 */
#include "PFramework/Runtime/Widgets/UIButtonOpenURL.h"

#include "Engine/Platform/UrlOpener.h"

namespace PFramework::Runtime {

void UIButtonOpenURL::Button_OnClick() { Engine::UrlOpener::Open(_strURL); }

}  // namespace PFramework::Runtime
