#pragma once
// The sound facility: one mixer, one output device (the null device until a
// speaker is opened), and the per-frame pass that hands every playing source's
// gains to the mixer. Main thread only, except for what the device pulls.
#include <memory>
#include <string>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Audio/AudioMixer.h"

namespace Engine {

class AudioSource;

class Audio {
 public:
  static AudioMixer& mixer();
  static AudioDevice& device();
  // Replaces the output; null puts the null device back.
  static void UseDevice(std::unique_ptr<AudioDevice> device);
  // Opens the desktop's sound card; false with `error` (and the null device kept) when it cannot.
  static bool OpenSpeakers(std::string& error);

  // Joins the player loop (once; RegisterAudioTypes calls it).
  static void Install();
  // The per-frame pass: gains to the mixer, ended voices released, device fed.
  static void Update();

 private:
  friend class AudioSource;
  static void Track(AudioSource* source);
  static void RefreshNow(AudioSource* source);
  static void Untrack(AudioSource* source);
};

}  // namespace Engine
