#pragma once
// Mixes up to kVoices clips into interleaved stereo float frames.
//
// Nothing it plays clicks: every voice fades in over kFadeFrames when it
// starts, and a voice stopped or restarted while sounding fades its sound out
// over kFadeFrames instead of cutting it. The sum goes through a master stage
// (kMasterGain, then a stereo-linked look-ahead limiter at kCeiling), so a
// pile-up of loud sounds is turned down smoothly, ahead of the peak, and never
// clips. The look-ahead delays the output by kLookAheadFrames (1.5 ms).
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
  // Fade length for starts and stops: long enough that no step is heard, short
  // enough that a crash still hits at once (about 3 ms).
  static constexpr int kFadeFrames = 128;
  // The sum is turned down by this much before the limiter, for head room.
  static constexpr float kMasterGain = 0.8f;
  // No output sample goes above this (-1 dBFS).
  static constexpr float kCeiling = 0.891f;
  // How fast the limiter lets go once a loud moment has passed.
  static constexpr float kLimiterReleaseSeconds = 0.08f;
  // How far ahead the limiter looks, so its gain is down before a peak arrives.
  static constexpr int kLookAheadFrames = 64;

  // ---- main thread ----
  // A free voice, or -1 when all are busy.
  int Acquire();
  void Release(int voice);
  // Starts `clip` from its beginning on `voice` (silent until gains are set).
  void Start(int voice, const AudioClip* clip, bool loop);
  void Stop(int voice);
  void SetLoop(int voice, bool loop);
  void SetGains(int voice, float left, float right);
  // Playback rate: 2 is an octave up and twice as fast. Takes effect at the
  // next block; clamped to 0.25..4.
  void SetPitch(int voice, float pitch);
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

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    float gainL = 0.0f;
    float gainR = 0.0f;
    float pitch = 1.0f;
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
    int faded = 0;          // frames of the fade-in done
    // The next kFadeFrames of the sound, gains applied, made at the end of each
    // block: what fades out when the voice is stopped or restarted, without
    // touching a clip that may be gone by then.
    std::array<float, 2 * kFadeFrames> tail{};
    bool tailReady = false;
  };

  // Mixes a voice's tail into `out`, fading to silence.
  static void MixTail(float* out, int frames, Playhead& h);
  // Turns the sum down and limits it.
  void Master(float* out, int frames);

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
  // The limiter's state (device thread): the delayed input, the gain each
  // input frame needs, and the released gains box-averaged into the output gain.
  struct Limiter {
    std::array<float, 2 * kLookAheadFrames> delay{};
    std::array<float, kLookAheadFrames + 1> need{};
    std::array<float, kLookAheadFrames> held{};
    float released = 1.0f;
    double heldSum = kLookAheadFrames;
    int at = 0;
    Limiter() {
      need.fill(1.0f);
      held.fill(1.0f);
    }
  };
  Limiter limiter_;
  // Written by the device thread, read by the main thread.
  std::array<std::atomic<uint32_t>, kVoices> finished_{};  // serial of the play that ran out
  std::array<std::atomic<uint64_t>, kVoices> frame_{};     // playhead in whole frames
};

}  // namespace Engine
