#pragma once
// The SDK's persistent presence in the scene tree: the first one made
// survives scene loads and is INSTANCE. It carries no other state.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Vantor {

class VantorSdkLog : public Engine::Behaviour {
 public:
  static VantorSdkLog* INSTANCE() { return s_instance.get(); }
  void Awake() override;

 private:
  static inline Engine::Ref<VantorSdkLog> s_instance;
};

}  // namespace Vantor
