/*
 * Stores each volume before raising the one shared event, so listeners already read the new value.
 */
#include "PFramework/Runtime/Audio/AudioVolumes.h"

namespace PFramework::Runtime {

Engine::Event<>& AudioVolumes::Changed() {
  static Engine::Event<> changed;
  return changed;
}

void AudioVolumes::SetSoundVolume(float v) {
  // An unchanged value wakes no listeners.
  if (v == s_sound) return;
  s_sound = v;
  Changed().Invoke();
}

void AudioVolumes::SetMusicVolume(float v) {
  if (v == s_music) return;
  s_music = v;
  Changed().Invoke();
}

}  // namespace PFramework::Runtime
