#pragma once
// The ears of the scene, usually on the camera. Spatial sources fade and pan by
// where they sit relative to the most recently enabled listener.
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

class AudioListener : public Behaviour {
 public:
  // The listener in use, or null when none is enabled.
  static AudioListener* active();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
