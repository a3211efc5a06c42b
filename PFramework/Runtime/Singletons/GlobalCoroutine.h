#pragma once
// The scene singleton that hosts framework routines, so they outlive scene loads.
#include "PFramework/Runtime/Singletons/MonoSingleton.h"

namespace PFramework::Runtime {

class GlobalCoroutine : public MonoSingleton<GlobalCoroutine> {};

}  // namespace PFramework::Runtime
