#pragma once

namespace PFramework::Runtime {

// Registers the timeline components under the names templates use.
void RegisterSequenceTypes();

}  // namespace PFramework::Runtime
