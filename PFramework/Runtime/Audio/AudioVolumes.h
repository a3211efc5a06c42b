#pragma once
// The player's sound and music volumes as the audio sources read them. The
// saved settings block pushes its values here when it loads and whenever a
// volume setting changes; every source follows at once.
#include "Engine/Core/Event.h"

namespace PFramework::Runtime {

class AudioVolumes {
 public:
  static float SoundVolume() { return s_sound; }
  static float MusicVolume() { return s_music; }
  static void SetSoundVolume(float v);
  static void SetMusicVolume(float v);
  // Raised after either volume really changes.
  static Engine::Event<>& Changed();

 private:
  static inline float s_sound = 1.0f;
  static inline float s_music = 1.0f;
};

}  // namespace PFramework::Runtime
