#pragma once
// Mixes up to kVoices clips into interleaved stereo float frames.
//
// The game sets voices up on the main thread and publishes them once a frame;
// the device thread copies that snapshot under a short lock and mixes from its
// copy, reporting each voice's playhead back through atomics. Nothing the
// device thread does allocates or waits on game code.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace Engine {

class AudioClip;

class AudioMixer {
 public:
  static constexpr int kVoices = 64;
  static constexpr int kSampleRate = 44100;
  // How long a clip that does not loop may wait for its samples before it is
  // dropped: a little late is not noticed, a crash heard long after the crash is.
  // A looping clip (music, an engine) waits as long as it takes and starts from
  // its beginning.
  static constexpr float kLateStartSeconds = 0.1f;

  // ---- main thread ----
  // A free voice, or -1 when all are busy.
  int Acquire();
  void Release(int voice);
  // Starts `clip` from its beginning on `voice` (silent until gains are set).
  void Start(int voice, const AudioClip* clip, bool loop);
  void Stop(int voice);
  void SetLoop(int voice, bool loop);
  void SetGains(int voice, float left, float right);
  // Whether the voice is still sounding (a clip that does not loop ends by itself).
  bool Playing(int voice) const;
  // Seconds into the clip.
  float Time(int voice) const;
  // Hands the voices' settings to the device thread.
  void Publish();
  int busyVoices() const;

  // ---- device thread ----
  // Writes `frames` stereo frames (2 × frames floats).
  void Render(float* out, int frames);
  // Moves every voice on by `frames` exactly as Render would (ends, loops,
  // late starts, playback time) without making a sample: for a device nobody hears.
  void Advance(int frames);

  // Smooth limiting above this level, so a pile-up of loud sounds never clips hard.
  static float SoftClip(float x);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    float gainL = 0.0f;
    float gainR = 0.0f;
    bool loop = false;
    bool playing = false;
    uint32_t serial = 0;  // grows on every Start, so the device restarts the playhead
  };
  struct Playhead {
    uint32_t serial = 0;
    double position = 0.0;  // frames
    float gainL = 0.0f;     // gains of the last block, ramped towards the new ones
    float gainR = 0.0f;
    int waited = 0;         // frames spent waiting for the clip's samples
  };

  // Render's and Advance's body; `out` null mixes nothing.
  void Run(float* out, int frames);

  // Main thread.
  std::array<Voice, kVoices> voices_{};
  std::array<bool, kVoices> busy_{};
  // Shared, under lock_.
  std::mutex lock_;
  std::array<Voice, kVoices> published_{};
  // Device thread.
  std::array<Voice, kVoices> mixing_{};
  std::array<Playhead, kVoices> heads_{};
  // Written by the device thread, read by the main thread.
  std::array<std::atomic<uint32_t>, kVoices> finished_{};  // serial of the play that ran out
  std::array<std::atomic<uint64_t>, kVoices> frame_{};     // playhead in whole frames
};

}  // namespace Engine
