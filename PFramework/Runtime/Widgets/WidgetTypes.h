#pragma once

namespace PFramework::Runtime {

// Registers the base widgets under the names templates use.
void RegisterWidgetTypes();

}  // namespace PFramework::Runtime
