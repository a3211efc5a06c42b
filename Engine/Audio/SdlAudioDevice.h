#pragma once
// The desktop's sound card through SDL: 44.1 kHz stereo float, pulled by SDL's
// audio thread straight from the mixer.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // Null with `error` set when no device can be opened (the caller falls back to the null device).
  static std::unique_ptr<SdlAudioDevice> Open(AudioMixer& mixer, std::string& error);
  ~SdlAudioDevice() override;

  void Update(AudioMixer&, float) override {}
  const char* name() const override { return "sdl"; }

 private:
  explicit SdlAudioDevice(uint32_t device) : device_(device) {}
  uint32_t device_;
};

}  // namespace Engine
