#pragma once

namespace Engine {

// Registers the component and asset types of every engine facility, and the
// loaders of their files. Safe to call more than once.
void RegisterEngineTypes();

}  // namespace Engine
