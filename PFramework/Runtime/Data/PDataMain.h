#pragma once
// The framework's own data block: the sound-effect and music volumes (0..1).
// The settings toggles write 1 or 0; the audio player follows the change events.
#include "PFramework/Runtime/Data/PDataBlock.h"
#include "PFramework/Runtime/Data/PValue.h"

namespace PFramework::Runtime {

class PDataMain : public PDataBlock<PDataMain> {
 public:
  static float SoundVolume() { return Instance()._soundVolume.Value(); }
  static void SetSoundVolume(float volume) { Instance()._soundVolume.SetValue(volume); }
  static float MusicVolume() { return Instance()._musicVolume.Value(); }
  static void SetMusicVolume(float volume) { Instance()._musicVolume.SetValue(volume); }
  static PValue<float>& SoundVolumeValue() { return Instance()._soundVolume; }
  static PValue<float>& MusicVolumeValue() { return Instance()._musicVolume; }

  void Fields(Engine::FieldVisitor& v) override {
    v("_soundVolume", _soundVolume);
    v("_musicVolume", _musicVolume);
  }

 private:
  PValue<float> _soundVolume{1.0f};
  PValue<float> _musicVolume{1.0f};
};

}  // namespace PFramework::Runtime
