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
  // Scales every source (0 silent, 1 as mixed); a full-screen advert ducks it.
  static float volume() { return s_volume; }
  static void set_volume(float v) { s_volume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline float s_volume = 1.0f;
};

}  // namespace Engine
