#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"

namespace Engine {

int AudioMixer::Acquire() {
  for (int v = 0; v < kVoices; ++v)
    if (!busy_[v]) {
      busy_[v] = true;
      voices_[v] = Voice{nullptr, 0.0f, 0.0f, false, false, voices_[v].serial};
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

float AudioMixer::SoftClip(float x) {
  constexpr float knee = 0.75f;
  const float a = std::fabs(x);
  if (a <= knee) return x;
  const float over = (a - knee) / (1.0f - knee);
  return std::copysign(knee + (1.0f - knee) * std::tanh(over), x);
}

void AudioMixer::Render(float* out, int frames) { Run(out, frames); }

void AudioMixer::Advance(int frames) { Run(nullptr, frames); }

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
    if (h.serial != v.serial) {
      h = Playhead{v.serial, 0.0, 0.0f, 0.0f, 0};
      frame_[i].store(0, std::memory_order_relaxed);
    }
    if (!v.playing || !v.clip || finished_[i].load(std::memory_order_relaxed) == v.serial) continue;
    const AudioClip& clip = *v.clip;
    // A clip still being synthesized holds its place at the start.
    if (!clip.ready()) {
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
    const double step = static_cast<double>(clip.frequency()) / kSampleRate;
    double pos = h.position;
    bool ended = false;
    if (out) {
      const float* data = clip.samples().data();
      const int channels = clip.channels();
      for (int f = 0; f < frames; ++f) {
        if (pos >= length) {
          if (!v.loop) {
            ended = true;
            break;
          }
          pos = std::fmod(pos, length);
        }
        const size_t a = static_cast<size_t>(pos);
        const size_t b = a + 1 < clip.frames() ? a + 1 : (v.loop ? 0 : a);
        const float t = static_cast<float>(pos - static_cast<double>(a));
        float l;
        float r;
        if (channels == 1) {
          l = r = data[a] + (data[b] - data[a]) * t;
        } else {
          l = data[2 * a] + (data[2 * b] - data[2 * a]) * t;
          r = data[2 * a + 1] + (data[2 * b + 1] - data[2 * a + 1]) * t;
        }
        // Ramp the gains over the block so volume changes never click.
        const float k = static_cast<float>(f) * inv;
        out[2 * f] += l * (h.gainL + (v.gainL - h.gainL) * k);
        out[2 * f + 1] += r * (h.gainR + (v.gainR - h.gainR) * k);
        pos += step;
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
    }
    h.gainL = v.gainL;
    h.gainR = v.gainR;
    h.position = pos;
    frame_[i].store(static_cast<uint64_t>(std::min(pos, length)), std::memory_order_relaxed);
    if (ended) finished_[i].store(v.serial, std::memory_order_release);
  }
  if (out)
    for (int s = 0; s < 2 * frames; ++s) out[s] = SoftClip(out[s]);
}

}  // namespace Engine
