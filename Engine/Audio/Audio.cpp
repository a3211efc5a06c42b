/*
 * Holds the mixer, the output device and the list of sources that have a voice. Once installed,
 * Update runs each frame: it refreshes the tracked sources against the listener's position,
 * publishes the mixer and then lets the device work from it.
 */
#include "Engine/Audio/Audio.h"

#include <algorithm>
#include <vector>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/NullAudioDevice.h"
#include "Engine/Audio/SdlAudioDevice.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"

namespace Engine {

namespace {
// Members are destroyed in reverse order, so the device goes before the mixer it may have been
// opened on.
struct State {
  AudioMixer mixer;
  std::unique_ptr<AudioDevice> device = std::make_unique<NullAudioDevice>();
  std::vector<AudioSource*> playing;  // sources holding a voice
  std::vector<AudioSource*> walk;     // copy walked by Update, as sources leave while it runs
  bool installed = false;
  // Room for a source per voice up front, so a sound starting mid-ride
  // allocates nothing.
  State() {
    playing.reserve(AudioMixer::kVoices);
    walk.reserve(AudioMixer::kVoices);
    AudioClip::SetSynthesisWanted(device->usesSamples());
  }
};
State& S() {
  static State state;
  return state;
}
bool ListenerPosition(Vector3& out) {
  AudioListener* l = AudioListener::active();
  if (!l) return false;
  out = l->transform()->position();
  return true;
}
}  // namespace

AudioMixer& Audio::mixer() { return S().mixer; }
AudioDevice& Audio::device() { return *S().device; }

// Null selects the silent device, so device() can always dereference. The synthesis setting
// follows each change of device.
void Audio::UseDevice(std::unique_ptr<AudioDevice> device) {
  S().device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
  AudioClip::SetSynthesisWanted(S().device->usesSamples());
}

bool Audio::OpenSpeakers(std::string& error) {
  auto speakers = SdlAudioDevice::Open(S().mixer, error);
  if (!speakers) return false;
  UseDevice(std::move(speakers));
  return true;
}

void Audio::Install() {
  if (S().installed) return;
  S().installed = true;
  // After LateUpdate, so the camera (and its listener) has moved for this frame.
  PlayerLoop::AddHook(LoopPhase::LateUpdate, 1000, &Audio::Update);
}

void Audio::Update() {
  State& s = S();
  Vector3 at;
  const bool heard = ListenerPosition(at);
  s.walk.assign(s.playing.begin(), s.playing.end());
  for (AudioSource* source : s.walk)
    if (std::find(s.playing.begin(), s.playing.end(), source) != s.playing.end()) source->Refresh(heard ? &at : nullptr);
  s.mixer.Publish();
  s.device->Update(s.mixer, Time::unscaledDeltaTime());
}

void Audio::RefreshNow(AudioSource* source) {
  Vector3 at;
  const bool heard = ListenerPosition(at);
  // Null tells the source that no listener is active; the position was never filled in then.
  source->Refresh(heard ? &at : nullptr);
}

// The list holds plain pointers, so a source must be untracked before it is destroyed.
void Audio::Track(AudioSource* source) { S().playing.push_back(source); }

void Audio::Untrack(AudioSource* source) {
  auto& list = S().playing;
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

}  // namespace Engine
