#pragma once

namespace Vantor {

// Registers the SDK's catalogue asset and components by name (once is enough; repeats are harmless).
void RegisterSdkTypes();

}  // namespace Vantor
