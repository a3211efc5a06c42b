#pragma once

namespace PFramework::Runtime {

// Registers AudioManager and AudioScript under the names data files use.
void RegisterFrameworkAudioTypes();

}  // namespace PFramework::Runtime
