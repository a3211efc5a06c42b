#pragma once

namespace PFramework::Runtime {

// Registers the popup components under the names templates use.
void RegisterPopupTypes();

}  // namespace PFramework::Runtime
