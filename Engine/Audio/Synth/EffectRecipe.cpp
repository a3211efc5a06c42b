/*
 * Turns a layered effect description into a finished sample buffer. Check refuses values that
 * Render would divide by or index without testing, so it has to pass before Render is called.
 * Render adds the layers into one mix, runs echo and then reverb over the whole, closes the loop
 * or fades the end, and scales to the peak last. The noise comes from one seeded generator, so the
 * same recipe gives the same sound again.
 */
#include "Engine/Audio/Synth/EffectRecipe.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/Synth/Dsp.h"

namespace Engine::Synth {

// The strings are the names the visitor sees, separate from the C++ members: a member can be
// renamed without changing them.
void EffectLayer::Fields(FieldVisitor& v) {
  v("wave", wave);
  v("start", start);
  v("length", length);
  v("pitch", pitch);
  v("glide", glide);
  v("notes", notes);
  v("noteStep", noteStep);
  v("detune", detune);
  v("vibrato", vibrato);
  v("tremolo", tremolo);
  v("width", width);
  v("density", density);
  v("attack", attack);
  v("hold", hold);
  v("decay", decay);
  v("release", release);
  v("gain", gain);
  v("drive", drive);
  v("filter", filter);
  v("cutoff", cutoff);
  v("q", q);
  v("pan", pan);
}

void EffectRecipe::Fields(FieldVisitor& v) {
  v("duration", duration);
  v("loop", loop);
  v("loopFade", loopFade);
  v("stereo", stereo);
  v("peak", peak);
  v("seed", seed);
  v("layers", layers);
  v("echo", echo);
  v("reverb", reverb);
}

void EffectRecipe::Check() const {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(duration > 0.0f && duration <= 60.0f)) throw LoadError("'duration' must be between 0 and 60 seconds");
  if (layers.empty()) throw LoadError("'layers' is empty: the sound would be silent");
  if (!echo.empty() && echo.size() != 3) throw LoadError("'echo' is [seconds, feedback, mix]");
  if (!reverb.empty() && reverb.size() != 2) throw LoadError("'reverb' is [size, mix]");
  // The size test above has already thrown for a wrong count, so indexes 0 and 1 exist here. A
  // feedback of 1 or more would never die away.
  if (!echo.empty() && !(echo[0] > 0.0f && echo[1] >= 0.0f && echo[1] < 1.0f))
    throw LoadError("'echo' needs a delay above 0 and a feedback below 1");
  for (size_t i = 0; i < layers.size(); ++i) {
    const EffectLayer& l = layers[i];
    const std::string where = "layer " + std::to_string(i) + ": ";
    // Called only for its throw; Render parses the name again.
    ParseWave(l.wave);
    if (!l.filter.empty()) ParseFilter(l.filter);
    // The empty test comes first because [0] and back() need an element. Both ends must be above
    // 0, since Sweep works with their ratio.
    if (l.pitch.empty() || l.pitch.size() > 2 || l.pitch[0] <= 0.0f || l.pitch.back() <= 0.0f)
      throw LoadError(where + "'pitch' is one or two frequencies above 0");
    if (l.cutoff.empty() || l.cutoff.size() > 2 || l.cutoff[0] <= 0.0f || l.cutoff.back() <= 0.0f)
      throw LoadError(where + "'cutoff' is one or two frequencies above 0");
    if (!l.vibrato.empty() && l.vibrato.size() != 2) throw LoadError(where + "'vibrato' is [rate, semitones]");
    if (!l.tremolo.empty() && l.tremolo.size() != 2) throw LoadError(where + "'tremolo' is [rate, depth]");
    if (!l.notes.empty() && l.noteStep <= 0.0f) throw LoadError(where + "'noteStep' must be above 0");
  }
}

size_t EffectRecipe::Frames(int sampleRate) const { return static_cast<size_t>(std::lround(duration * static_cast<float>(sampleRate))); }

namespace {
// Goes from the first value to the second as u runs from 0 to 1; a single value stays constant.
// From 880 to 220 at u = 0.5, shape 1 gives 440, while shape 2 gives k = 0.25 and about 622, so
// the fall comes later.
float Sweep(const std::vector<float>& values, float u, float shape) {
  if (values.size() < 2) return values[0];
  const float k = std::pow(std::clamp(u, 0.0f, 1.0f), shape);
  // Geometric, so a sweep sounds even to the ear.
  return values[0] * std::pow(values[1] / values[0], k);
}
}  // namespace

void EffectRecipe::Render(std::vector<float>& out, int sampleRate) const {
  const float sr = static_cast<float>(sampleRate);
  const size_t frames = Frames(sampleRate);
  // Loops render past their end and fold the overflow back over the start.
  const size_t fade = loop ? static_cast<size_t>(loopFade * sr) : 0;
  const size_t total = frames + fade;
  const int channels = Channels();
  std::vector<float> mix(total * static_cast<size_t>(channels), 0.0f);
  // Shared by all layers: adding or reordering a noise layer changes the noise of those after it.
  Rng rng(seed);
  for (const EffectLayer& l : layers) {
    const Wave wave = ParseWave(l.wave);
    Filter filter;
    if (!l.filter.empty()) filter.kind = ParseFilter(l.filter);
    const size_t first = static_cast<size_t>(std::max(l.start, 0.0f) * sr);
    const float lengthSec = l.length > 0.0f ? l.length : static_cast<float>(total) / sr - l.start;
    // The inner min keeps the subtraction from wrapping when a layer starts past the end. With
    // 22050 frames and a start at 17640, at most 4410 are rendered.
    const size_t count = std::min(total - std::min(first, total), static_cast<size_t>(lengthSec * sr));
    float phase = 0.0f;
    float phase2 = 0.37f;
    float noise = 0.0f;
    Soften soften;
    // Equal-power pan, scaled so the centre gives 1 on both sides and hard left gives 1.41 and 0.
    const float panL = std::cos((l.pan + 1.0f) * 0.785398f) * 1.41421f;
    const float panR = std::sin((l.pan + 1.0f) * 0.785398f) * 1.41421f;
    for (size_t i = 0; i < count; ++i) {
      const float t = static_cast<float>(i) / sr;
      const float u = t / lengthSec;
      float hz = Sweep(l.pitch, u, l.glide);
      // The notes cycle: with three notes of 0.08 s, t = 0.2 picks index 2 and t = 0.26 is back at
      // 0.
      if (!l.notes.empty()) hz *= Semitones(l.notes[static_cast<size_t>(t / l.noteStep) % l.notes.size()]);
      if (l.vibrato.size() == 2) hz *= Semitones(l.vibrato[1] * std::sin(kTau * l.vibrato[0] * t));
      const float dt = hz / sr;
      float s;
      // Noise and crackle ignore the phase, so pitch, notes and vibrato have no effect on them.
      if (wave == Wave::Noise) {
        s = soften.Process(rng.Next());
      } else if (wave == Wave::Crackle) {
        // Sparse pops, each a short decaying burst.
        if (rng.Next() * 0.5f + 0.5f < l.density / sr) noise = rng.Next() > 0.0f ? 1.0f : -1.0f;
        // Halves a pop in about 46 samples, roughly 1 ms at 44100 Hz.
        noise *= 0.985f;
        s = soften.Process(noise * rng.Next());
      } else {
        s = Oscillate(wave, phase, dt, l.width);
        if (l.detune > 0.0f) {
          // Detune is in cents: 10 cents above 440 Hz is about 442.5 Hz, so the two voices beat
          // 2.5 times a second.
          const float dt2 = dt * Semitones(l.detune / 100.0f);
          s = 0.5f * (s + Oscillate(wave, phase2, dt2, l.width));
          phase2 += dt2;
          phase2 -= std::floor(phase2);
        }
        phase += dt;
        phase -= std::floor(phase);
      }
      if (filter.kind != Filter::Kind::Off) s = filter.Process(s, Sweep(l.cutoff, u, 1.0f), l.q, sr);
      // Dividing by the curve's value at 1 keeps a full-scale input at full scale, whatever the
      // drive.
      if (l.drive > 0.0f) s = std::tanh(s * (1.0f + l.drive)) / std::tanh(1.0f + l.drive);
      float env = l.attack > 0.0f && t < l.attack ? t / l.attack : 1.0f;
      // The stages multiply, so decay and release can overlap. With a decay of 0.2 the level is
      // down to 0.37 after 0.2 s past the hold.
      if (l.decay > 0.0f && t > l.attack + l.hold) env *= std::exp(-(t - l.attack - l.hold) / l.decay);
      // The release is counted back from the layer's end, so it lies inside the length and does
      // not extend it.
      const float left = lengthSec - t;
      if (l.release > 0.0f && left < l.release) env *= std::max(left, 0.0f) / l.release;
      if (l.tremolo.size() == 2) env *= 1.0f - l.tremolo[1] * (0.5f + 0.5f * std::sin(kTau * l.tremolo[0] * t));
      s *= env * l.gain;
      const size_t at = first + i;
      if (channels == 1) {
        mix[at] += s;
      } else {
        mix[2 * at] += s * panL;
        mix[2 * at + 1] += s * panR;
      }
    }
  }
  if (echo.size() == 3) {
    for (int c = 0; c < channels; ++c) {
      // The right ear's echo comes a touch later, for width.
      Echo e(echo[0] * (c == 0 ? 1.0f : 1.07f), echo[1], echo[2], sr);
      for (size_t i = 0; i < total; ++i) {
        float& x = mix[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
        x = e.Process(x);
      }
    }
  }
  if (reverb.size() == 2) {
    // Channels() answers 2 whenever reverb is set, which is what makes the stereo indexing below
    // valid.
    Reverb room(reverb[0], 0.4f, sr);
    for (size_t i = 0; i < total; ++i) {
      float l = mix[2 * i];
      float r = mix[2 * i + 1];
      room.Process(0.5f * (l + r), l, r, reverb[1]);
      mix[2 * i] = l;
      mix[2 * i + 1] = r;
    }
  }
  if (loop) {
    // The mean comes off after the fold. HighPass20 would not do here: it starts from a zero
    // state, so the end and the start of the loop would no longer join.
    FoldLoop(mix, channels, frames, fade);
    mix.resize(frames * static_cast<size_t>(channels));
    RemoveMean(mix, channels);
  } else {
    HighPass20(mix, channels, sr);
    // Whatever still rings at the end (room, echo) fades instead of clicking off.
    const size_t tail = std::min(frames, static_cast<size_t>(0.015f * sr));
    for (size_t i = 0; i < tail; ++i)
      for (int c = 0; c < channels; ++c)
        mix[(frames - 1 - i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] *= static_cast<float>(i) / static_cast<float>(tail);
  }
  mix.resize(frames * static_cast<size_t>(channels));
  // Last, so the layer gains only set the balance between layers; the final level is peak alone.
  Normalize(mix, peak);
  out = std::move(mix);
}

}  // namespace Engine::Synth
