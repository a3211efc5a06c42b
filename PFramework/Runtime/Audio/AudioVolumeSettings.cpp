/*
 * Copies the saved volumes into AudioVolumes and hooks a forwarder to each setting for later
 * changes. The forwarders are plain functions, so a repeated call can remove the very handler it
 * added before.
 */
#include "PFramework/Runtime/Audio/AudioVolumeSettings.h"

#include "PFramework/Runtime/Audio/AudioVolumes.h"
#include "PFramework/Runtime/Data/PDataMain.h"

namespace PFramework::Runtime {

namespace {
void SoundVolume_OnValueChanged(float volume) { AudioVolumes::SetSoundVolume(volume); }
void MusicVolume_OnValueChanged(float volume) { AudioVolumes::SetMusicVolume(volume); }
}  // namespace

void ConnectVolumeSettings() {
  // AudioVolumes ignores a value equal to the one it holds, so repeating this raises no event.
  AudioVolumes::SetSoundVolume(PDataMain::SoundVolume());
  AudioVolumes::SetMusicVolume(PDataMain::MusicVolume());
  // Once per settings block, however often it is called.
  PDataMain::SoundVolumeValue().OnValueChanged.Remove(&SoundVolume_OnValueChanged);
  PDataMain::SoundVolumeValue().OnValueChanged.Add(&SoundVolume_OnValueChanged);
  PDataMain::MusicVolumeValue().OnValueChanged.Remove(&MusicVolume_OnValueChanged);
  PDataMain::MusicVolumeValue().OnValueChanged.Add(&MusicVolume_OnValueChanged);
}

}  // namespace PFramework::Runtime
