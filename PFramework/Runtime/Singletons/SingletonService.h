#pragma once
// The persistent root object "Singletons" that every scene singleton sits under.
#include "Engine/Core/Transform.h"

namespace PFramework::Runtime {

class SingletonService {
 public:
  SingletonService() = delete;
  // Made (and kept across scene loads) on first use, and again if destroyed.
  static Engine::Transform* Parent();
};

}  // namespace PFramework::Runtime
