#pragma once
// A sound effect described as data: layers of oscillators or noise, each with
// its own pitch sweep, arpeggio, envelope and filter sweep, then an echo and a
// small room over the whole. Read from "effect" sound files.
#include <string>
#include <vector>

#include "Engine/Core/FieldVisitor.h"

namespace Engine::Synth {

struct EffectLayer {
  std::string wave = "sine";
  float start = 0.0f;    // seconds into the sound
  float length = -1.0f;  // seconds; below 0: to the end of the sound
  std::vector<float> pitch{440.0f};  // Hz at the start (and at the end: a sweep)
  float glide = 1.0f;    // shape of the sweep: 1 even in pitch, above 1 late, below 1 early
  std::vector<float> notes;  // semitone steps played in turn (an arpeggio)
  float noteStep = 0.08f;
  float detune = 0.0f;   // cents; above 0 adds a second, detuned voice
  std::vector<float> vibrato;  // [rate Hz, depth semitones]
  std::vector<float> tremolo;  // [rate Hz, depth 0..1]
  float width = 0.5f;    // pulse width of squares
  float density = 40.0f; // crackles per second
  float attack = 0.005f;
  float hold = 0.0f;
  float decay = 0.0f;    // exponential time constant after the hold; 0 keeps the level
  float release = 0.01f; // fade at the layer's end
  float gain = 1.0f;
  float drive = 0.0f;    // soft saturation amount
  std::string filter;    // "", lowpass, highpass, bandpass
  std::vector<float> cutoff{2000.0f};  // Hz at the start (and at the end)
  float q = 0.7f;
  float pan = 0.0f;      // -1 left .. 1 right (stereo sounds)

  void Fields(FieldVisitor& v);
};

struct EffectRecipe {
  float duration = 0.5f;
  bool loop = false;
  float loopFade = 0.15f;
  bool stereo = false;
  float peak = 0.8f;
  unsigned seed = 1;
  std::vector<EffectLayer> layers;
  std::vector<float> echo;    // [seconds, feedback, mix]
  std::vector<float> reverb;  // [size 0..1, mix]

  void Fields(FieldVisitor& v);
  // Throws LoadError for values that cannot make a sound.
  void Check() const;
  size_t Frames(int sampleRate) const;
  int Channels() const { return stereo || !reverb.empty() ? 2 : 1; }
  void Render(std::vector<float>& out, int sampleRate) const;
};

}  // namespace Engine::Synth
