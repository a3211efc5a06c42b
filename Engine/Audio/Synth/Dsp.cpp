/*
 * Generates and shapes samples for the recipes in two styles. Oscillate, Filter, Echo and Reverb
 * work one sample at a time; the last three carry state from call to call, so each independent
 * signal needs its own object, fed in time order. The functions at the end take a finished
 * interleaved buffer and change it in place. Unknown wave and filter names end in a LoadError that
 * lists the accepted ones.
 */
#include "Engine/Audio/Synth/Dsp.h"

#include <algorithm>
#include <string>

#include "Engine/Core/FieldVisitor.h"

namespace Engine::Synth {

Wave ParseWave(std::string_view name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  if (name == "crackle") return Wave::Crackle;
  throw LoadError("unknown wave '" + std::string(name) + "' (sine, triangle, square, saw, noise, crackle)");
}

Filter::Kind ParseFilter(std::string_view name) {
  if (name == "lowpass") return Filter::Kind::Lowpass;
  if (name == "highpass") return Filter::Kind::Highpass;
  if (name == "bandpass") return Filter::Kind::Bandpass;
  throw LoadError("unknown filter '" + std::string(name) + "' (lowpass, highpass, bandpass)");
}

namespace {
// Correction for a jump at the phase wrap, spread over one step on each side: it rises from 0 to 1
// just before the wrap and goes from -1 back to 0 after it. Elsewhere it is 0.
float PolyBlep(float t, float dt) {
  if (dt <= 0.0f) return 0.0f;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}
}  // namespace

float Oscillate(Wave wave, float phase, float dt, float width) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTau * phase);
    case Wave::Triangle:
      return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Wave::Square: {
      float v = phase < width ? 1.0f : -1.0f;
      v += PolyBlep(phase, dt);
      // The falling edge sits at width, not at the wrap, so the phase is shifted until that edge
      // lands on 0 and the same correction fits.
      float shifted = phase - width;
      if (shifted < 0.0f) shifted += 1.0f;
      v -= PolyBlep(shifted, dt);
      return v;
    }
    case Wave::Saw:
      return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Wave::Noise:
    case Wave::Crackle:
      return 0.0f;  // made by the caller from its noise source
  }
  return 0.0f;
}

float Filter::Process(float x, float cutoff, float q, float sampleRate) {
  if (kind == Kind::Off) return x;
  // The cutoff is capped at 22 % of the rate, 9702 Hz at 44100, and the 2 in the divisor matches
  // the two passes per sample.
  const float f = 2.0f * std::sin(3.14159265f * std::min(cutoff, sampleRate * 0.22f) / (2.0f * sampleRate));
  const float damp = 1.0f / std::max(q, 0.5f);
  float high = 0.0f;
  for (int pass = 0; pass < 2; ++pass) {
    low += f * band;
    high = x - low - damp * band;
    band += f * high;
  }
  switch (kind) {
    case Kind::Lowpass: return low;
    case Kind::Highpass: return high;
    case Kind::Bandpass: return band;
    case Kind::Off: break;
  }
  return x;
}

// The line holds at least one sample, since Process takes a modulo by its size.
Echo::Echo(float seconds, float feedback_, float mix_, float sampleRate)
    : line(std::max<size_t>(1, static_cast<size_t>(seconds * sampleRate))), feedback(feedback_), mix(mix_) {}

float Echo::Process(float x) {
  const float delayed = line[at];
  // The smoothed value is what gets fed back, so each repeat is duller than the one before.
  tone += 0.35f * (delayed - tone);
  line[at] = x + tone * feedback;
  at = (at + 1) % line.size();
  return x + tone * mix;
}

// Size 0 to 1 maps to a feedback of 0.7 to 0.98; it stays below 1, so the combs die away.
Reverb::Reverb(float size, float damping, float sampleRate) : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damping_(damping) {
  // Mutually prime lengths (in samples at 44.1 kHz), the right ear a little longer for width.
  static const int combLengths[4] = {1116, 1188, 1277, 1356};
  static const int passLengths[2] = {556, 441};
  const float k = sampleRate / 44100.0f;
  for (int i = 0; i < 4; ++i) {
    combsL_[i].line.assign(static_cast<size_t>(combLengths[i] * k), 0.0f);
    combsR_[i].line.assign(static_cast<size_t>((combLengths[i] + 23) * k), 0.0f);
  }
  for (int i = 0; i < 2; ++i) {
    passL_[i].line.assign(static_cast<size_t>(passLengths[i] * k), 0.0f);
    passR_[i].line.assign(static_cast<size_t>((passLengths[i] + 23) * k), 0.0f);
  }
}

float Reverb::Run(Comb (&combs)[4], AllPass (&passes)[2], float in) {
  float sum = 0.0f;
  for (Comb& c : combs) {
    const float y = c.line[c.at];
    c.store = y * (1.0f - damping_) + c.store * damping_;
    c.line[c.at] = in + c.store * feedback_;
    c.at = (c.at + 1) % c.line.size();
    sum += y;
  }
  float out = sum * 0.25f;
  for (AllPass& p : passes) {
    const float y = p.line[p.at];
    p.line[p.at] = out + y * 0.5f;
    p.at = (p.at + 1) % p.line.size();
    out = y - out;
  }
  return out;
}

// Adds the room on top of whatever left and right already hold, so callers pass the dry sound in
// them.
void Reverb::Process(float in, float& left, float& right, float mix) {
  const float wet = in * 0.2f;
  left += Run(combsL_, passL_, wet) * mix;
  right += Run(combsR_, passR_, wet) * mix;
}

void Normalize(std::vector<float>& samples, float peak) {
  float top = 0.0f;
  for (float s : samples) top = std::max(top, std::fabs(s));
  // Near silence is left alone, as the division below would blow it up.
  if (top <= 1e-9f) return;
  const float k = peak / top;
  for (float& s : samples) s *= k;
}

void FoldLoop(std::vector<float>& samples, int channels, size_t frames, size_t fade) {
  const size_t ch = static_cast<size_t>(channels);
  fade = std::min(fade, frames);
  for (size_t i = 0; i < fade; ++i) {
    // At i = 0 the weight is all tail, and the tail's first frame is the one that would have
    // followed the last kept frame, so the jump back is smooth. With a fade of 2 the next frame
    // takes 0.71 of each.
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    for (size_t c = 0; c < ch; ++c) {
      float& head = samples[i * ch + c];
      const float tail = samples[(frames + i) * ch + c];
      // Equal-power crossfade: the tail runs out as the head comes in.
      head = head * std::sin(w * 1.5707963f) + tail * std::cos(w * 1.5707963f);
    }
  }
  samples.resize(frames * ch);
}

void WrapLoop(std::vector<float>& samples, int channels, size_t frames) {
  const size_t n = frames * static_cast<size_t>(channels);
  if (n == 0) return;
  // The modulo lets a tail longer than the loop go round more than once: with n = 4, sample 9
  // lands on 1.
  for (size_t i = n; i < samples.size(); ++i) samples[(i - n) % n] += samples[i];
  samples.resize(n);
}

void RemoveMean(std::vector<float>& samples, int channels) {
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  if (frames == 0) return;
  for (int c = 0; c < channels; ++c) {
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i) sum += samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
    const float mean = static_cast<float>(sum / static_cast<double>(frames));
    for (size_t i = 0; i < frames; ++i) samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] -= mean;
  }
}

void HighPass20(std::vector<float>& samples, int channels, float sampleRate) {
  // About 0.997 at 44100 Hz: the share of the last output that is kept, which lets a steady offset
  // leak away.
  const float r = 1.0f - kTau * 20.0f / sampleRate;
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  for (int c = 0; c < channels; ++c) {
    float lastIn = 0.0f;
    float lastOut = 0.0f;
    for (size_t i = 0; i < frames; ++i) {
      float& x = samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)];
      const float y = x - lastIn + r * lastOut;
      // The raw input must be saved before x is overwritten with the result.
      lastIn = x;
      lastOut = y;
      x = y;
    }
  }
}

}  // namespace Engine::Synth
