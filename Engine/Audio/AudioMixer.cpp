#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

int AudioMixer::Acquire() {
  for (int v = 0; v < kVoices; ++v)
    if (!busy_[v]) {
      busy_[v] = true;
      voices_[v] = Voice{nullptr, 0.0f, 0.0f, 1.0f, false, false, voices_[v].serial};
      return v;
    }
  return -1;
}

void AudioMixer::Release(int voice) {
  if (voice < 0 || voice >= kVoices) return;
  Stop(voice);
  busy_[voice] = false;
}

void AudioMixer::Start(int voice, const AudioClip* clip, bool loop) {
  if (voice < 0 || voice >= kVoices) return;
  Voice& v = voices_[voice];
  v.clip = clip;
  v.loop = loop;
  v.playing = clip != nullptr;
  ++v.serial;
  frame_[voice].store(0, std::memory_order_relaxed);
}

void AudioMixer::Stop(int voice) {
  if (voice < 0 || voice >= kVoices) return;
  voices_[voice].playing = false;
  // At once, not at the next publish: the clip may be gone by then.
  std::lock_guard guard(lock_);
  published_[voice].playing = false;
  published_[voice].clip = nullptr;
}

void AudioMixer::SetLoop(int voice, bool loop) {
  if (voice >= 0 && voice < kVoices) voices_[voice].loop = loop;
}

void AudioMixer::SetGains(int voice, float left, float right) {
  if (voice < 0 || voice >= kVoices) return;
  voices_[voice].gainL = left;
  voices_[voice].gainR = right;
}

void AudioMixer::SetPitch(int voice, float pitch) {
  if (voice < 0 || voice >= kVoices || !std::isfinite(pitch)) return;
  voices_[voice].pitch = std::clamp(pitch, 0.25f, 4.0f);
}

bool AudioMixer::Playing(int voice) const {
  if (voice < 0 || voice >= kVoices) return false;
  const Voice& v = voices_[voice];
  return v.playing && finished_[voice].load(std::memory_order_acquire) != v.serial;
}

float AudioMixer::Time(int voice) const {
  if (voice < 0 || voice >= kVoices || !voices_[voice].clip) return 0.0f;
  const AudioClip* clip = voices_[voice].clip;
  if (finished_[voice].load(std::memory_order_acquire) == voices_[voice].serial) return clip->length();
  return static_cast<float>(frame_[voice].load(std::memory_order_relaxed)) / static_cast<float>(clip->frequency());
}

void AudioMixer::Publish() {
  std::lock_guard guard(lock_);
  published_ = voices_;
}

int AudioMixer::busyVoices() const { return static_cast<int>(std::count(busy_.begin(), busy_.end(), true)); }

void AudioMixer::Render(float* out, int frames) { Run(out, frames); }

void AudioMixer::Advance(int frames) { Run(nullptr, frames); }

namespace {
// One stereo frame of `clip` at playhead `pos` (linear interpolation).
inline void Fetch(const AudioClip& clip, const int16_t* data, double pos, bool loop, float& l, float& r) {
  const size_t frames = clip.frames();
  const size_t a = static_cast<size_t>(pos);
  const size_t b = a + 1 < frames ? a + 1 : (loop ? 0 : a);
  const float t = static_cast<float>(pos - static_cast<double>(a));
  const float scale = clip.sampleScale();
  const auto at = [data, scale](size_t i) { return static_cast<float>(data[i]) * scale; };
  if (clip.channels() == 1) {
    l = r = at(a) + (at(b) - at(a)) * t;
  } else {
    l = at(2 * a) + (at(2 * b) - at(2 * a)) * t;
    r = at(2 * a + 1) + (at(2 * b + 1) - at(2 * a + 1)) * t;
  }
}
}  // namespace

void AudioMixer::MixTail(float* out, int frames, Playhead& h) {
  const int n = std::min(frames, kFadeFrames);
  for (int f = 0; f < n; ++f) {
    const float k = 1.0f - static_cast<float>(f) / static_cast<float>(kFadeFrames);
    out[2 * f] += h.tail[2 * f] * k;
    out[2 * f + 1] += h.tail[2 * f + 1] * k;
  }
  h.tailReady = false;
}

void AudioMixer::Master(float* out, int frames) {
  // Output frame n is input frame n - L at a gain no larger than any input
  // frame within L of it needs, so the gain is down before a peak arrives:
  // each input frame needs min(1, ceiling / peak); the least need over the
  // last L + 1 frames is released slowly towards 1 (never above that least
  // need) and box-averaged over L frames into a smooth gain.
  constexpr int L = kLookAheadFrames;
  const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * kSampleRate));
  Limiter& m = limiter_;
  for (int f = 0; f < frames; ++f) {
    const float l = out[2 * f] * kMasterGain;
    const float r = out[2 * f + 1] * kMasterGain;
    const float peak = std::max(std::fabs(l), std::fabs(r));
    const int slot = m.at % L;
    m.need[static_cast<size_t>(m.at % (L + 1))] = peak > kCeiling ? kCeiling / peak : 1.0f;
    float least = 1.0f;
    for (float n : m.need) least = std::min(least, n);
    m.released = std::min(least, m.released + (1.0f - m.released) * release);
    m.heldSum += m.released - m.held[static_cast<size_t>(slot)];
    m.held[static_cast<size_t>(slot)] = m.released;
    const float gain = std::min(1.0f, static_cast<float>(m.heldSum / L));
    out[2 * f] = m.delay[2 * static_cast<size_t>(slot)] * gain;
    out[2 * f + 1] = m.delay[2 * static_cast<size_t>(slot) + 1] * gain;
    m.delay[2 * static_cast<size_t>(slot)] = l;
    m.delay[2 * static_cast<size_t>(slot) + 1] = r;
    m.at = (m.at + 1) % (L * (L + 1));
  }
}

void AudioMixer::Run(float* out, int frames) {
  {
    std::lock_guard guard(lock_);
    mixing_ = published_;
  }
  if (out) std::fill(out, out + 2 * frames, 0.0f);
  constexpr int lateStartFrames = static_cast<int>(kLateStartSeconds * kSampleRate);
  const float inv = frames > 0 ? 1.0f / static_cast<float>(frames) : 0.0f;
  for (int i = 0; i < kVoices; ++i) {
    const Voice& v = mixing_[i];
    Playhead& h = heads_[i];
    const bool restarted = h.serial != v.serial;
    // Stopped or restarted while sounding: what it was playing fades out.
    if (h.tailReady && (restarted || !v.playing || !v.clip)) {
      if (out) MixTail(out, frames, h);
      h.tailReady = false;
    }
    if (restarted) {
      h.serial = v.serial;
      h.position = 0.0;
      h.gainL = h.gainR = 0.0f;
      h.waited = 0;
      h.faded = 0;
      frame_[i].store(0, std::memory_order_relaxed);
    }
    if (!v.playing || !v.clip || finished_[i].load(std::memory_order_relaxed) == v.serial) continue;
    const AudioClip& clip = *v.clip;
    // A clip still being synthesized holds its place at the start. Keeping
    // time alone needs only the length, which is known from the outset.
    if (out && !clip.ready()) {
      if (!v.loop) {
        h.waited += frames;
        if (h.waited > lateStartFrames) finished_[i].store(v.serial, std::memory_order_release);
      }
      continue;
    }
    if (clip.frames() == 0) {
      if (!v.loop) finished_[i].store(v.serial, std::memory_order_release);
      continue;
    }
    const double length = static_cast<double>(clip.frames());
    const double step = static_cast<double>(clip.frequency()) / kSampleRate * v.pitch;
    double pos = h.position;
    bool ended = false;
    if (out) {
      const int16_t* data = clip.samples().data();
      for (int f = 0; f < frames; ++f) {
        if (pos >= length) {
          if (!v.loop) {
            ended = true;
            break;
          }
          pos = std::fmod(pos, length);
        }
        float l;
        float r;
        Fetch(clip, data, pos, v.loop, l, r);
        // Ramp the gains over the block so volume changes never click.
        const float k = static_cast<float>(f) * inv;
        float fade = 1.0f;
        if (h.faded < kFadeFrames) fade = static_cast<float>(h.faded++) / static_cast<float>(kFadeFrames);
        out[2 * f] += l * fade * (h.gainL + (v.gainL - h.gainL) * k);
        out[2 * f + 1] += r * fade * (h.gainR + (v.gainR - h.gainR) * k);
        pos += step;
      }
      // What follows, ready to fade out should the voice be stopped before the next block.
      h.tailReady = !ended;
      if (!ended) {
        double p = pos;
        for (int f = 0; f < kFadeFrames; ++f) {
          float l = 0.0f;
          float r = 0.0f;
          if (p >= length && v.loop) p = std::fmod(p, length);
          if (p < length) Fetch(clip, data, p, v.loop, l, r);
          const float fade = h.faded + f < kFadeFrames ? static_cast<float>(h.faded + f) / kFadeFrames : 1.0f;
          h.tail[2 * f] = l * fade * v.gainL;
          h.tail[2 * f + 1] = r * fade * v.gainR;
          p += step;
        }
      }
    } else if (frames > 0) {
      // The loop above in closed form: a clip that does not loop ends in the
      // block where some frame would start past its end.
      if (!v.loop && pos + step * (frames - 1) >= length) {
        ended = true;
        pos = length;
      } else {
        pos += step * frames;
        if (v.loop && pos >= length) pos = std::fmod(pos, length);
      }
      h.faded = std::min(kFadeFrames, h.faded + frames);
    }
    h.gainL = v.gainL;
    h.gainR = v.gainR;
    h.position = pos;
    frame_[i].store(static_cast<uint64_t>(std::min(pos, length)), std::memory_order_relaxed);
    if (ended) finished_[i].store(v.serial, std::memory_order_release);
  }
  if (out) Master(out, frames);
}

}  // namespace Engine
