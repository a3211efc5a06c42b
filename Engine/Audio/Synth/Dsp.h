#pragma once
// The building blocks the sound recipes are made of: oscillators, a resonant
// filter, an echo and a small room. Plain per-sample structs, no allocation
// once built.
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Synth {

inline constexpr float kTau = 6.28318530717958647692f;

// Noise with a fixed seed per sound, so every run sounds the same.
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed ? seed : 0x9e3779b9u) {}
  float Next() {  // -1 .. 1
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) * (2.0f / 4294967296.0f) - 1.0f;
  }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle };
Wave ParseWave(std::string_view name);  // throws LoadError for an unknown name

// One oscillator step at `phase` (0..1) with pulse width `width` for squares.
// Squares and saws are band-limited with a polyBLEP, so high notes do not alias.
float Oscillate(Wave wave, float phase, float phaseStep, float width);

// A one-pole low-pass at about 9 kHz for noise: white noise steps from one
// sample to the next by up to its whole range, which reads as clicks on top of
// a mix; with the top octave rounded off it hisses the same without them.
struct Soften {
  float z = 0.0f;
  float Process(float x) { return z += 0.72f * (x - z); }
};

// State-variable filter (Chamberlin, two passes per sample for stability at high cutoffs).
struct Filter {
  enum class Kind { Off, Lowpass, Highpass, Bandpass } kind = Kind::Off;
  float low = 0.0f;
  float band = 0.0f;
  float Process(float x, float cutoff, float q, float sampleRate);
};
Filter::Kind ParseFilter(std::string_view name);

// Feedback delay with a softened repeat, like a tape echo.
struct Echo {
  std::vector<float> line;
  size_t at = 0;
  float feedback = 0.0f;
  float mix = 0.0f;
  float tone = 0.0f;  // low-pass memory of the repeats
  Echo(float seconds, float feedback_, float mix_, float sampleRate);
  float Process(float x);
};

// A small room: four parallel damped combs and two all-passes per ear.
class Reverb {
 public:
  Reverb(float size, float damping, float sampleRate);
  void Process(float in, float& left, float& right, float mix);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  float Run(Comb (&combs)[4], AllPass (&passes)[2], float in);
  Comb combsL_[4];
  Comb combsR_[4];
  AllPass passL_[2];
  AllPass passR_[2];
  float feedback_;
  float damping_;
};

// Semitones to a frequency ratio.
inline float Semitones(float s) { return std::exp2(s / 12.0f); }
// MIDI note number to Hz.
inline float NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

// Scales the samples so the largest is `peak` (silence stays silent).
void Normalize(std::vector<float>& samples, float peak);
// Makes the last `fade` frames flow into the first ones (the buffer keeps
// `frames` + `fade` frames on entry and `frames` on return).
void FoldLoop(std::vector<float>& samples, int channels, size_t frames, size_t fade);

// Centres a loop on zero: each channel's mean is taken off, which keeps the
// join seamless. An off-centre sound pushes the whole mix off centre and
// makes every start and stop of it a step.
void RemoveMean(std::vector<float>& samples, int channels);
// The same for a sound that plays once: a gentle high-pass (about 20 Hz), so a
// lopsided wave settles on zero without changing what is heard.
void HighPass20(std::vector<float>& samples, int channels, float sampleRate);

// Adds everything past `frames` back onto the start, so notes and echoes that
// ring over the end of a music loop are heard at its start.
void WrapLoop(std::vector<float>& samples, int channels, size_t frames);

}  // namespace Engine::Synth
