/*
 * Drives one mixer voice from a source's settings. Play takes a voice, or restarts the one already
 * held, and registers the source with Audio; Refresh then passes on gains and pitch, and gives the
 * voice back once the mixer reports that it is no longer playing. voice_ is -1 while none is held,
 * and stopping, disabling and destroying all go through ReleaseVoice.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"

namespace Engine {

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::set_loop(bool loop) {
  loop_ = loop;
  if (voice_ >= 0) Audio::mixer().SetLoop(voice_, loop);
}

void AudioSource::set_volume(float v) { volume_ = Mathf::Clamp01(v); }
void AudioSource::set_pitch(float p) {
  // Infinities and NaN leave the old pitch in place; clamp alone would let a NaN through.
  if (std::isfinite(p)) pitch_ = std::clamp(p, 0.25f, 4.0f);
}
void AudioSource::set_spatialBlend(float b) { spatialBlend_ = Mathf::Clamp01(b); }
void AudioSource::set_minDistance(float d) { minDistance_ = std::max(d, 0.0f); }
void AudioSource::set_maxDistance(float d) { maxDistance_ = std::max(d, 0.0f); }

void AudioSource::Play() {
  AudioClip* c = clip_.get();
  if (!c) return;
  // Never waits: the voice starts when the worker has made the samples.
  if (!c->ready()) c->PrepareNext();
  AudioMixer& mixer = Audio::mixer();
  if (voice_ < 0) {
    voice_ = mixer.Acquire();
    if (voice_ < 0) {
      Debug::LogWarning("AudioSource: every voice is busy; '" + c->assetName() + "' is not played");
      return;
    }
    Audio::Track(this);
  }
  mixer.Start(voice_, c, loop_);
  Audio::RefreshNow(this);
}

void AudioSource::Stop() { ReleaseVoice(); }

bool AudioSource::isPlaying() const { return voice_ >= 0 && Audio::mixer().Playing(voice_); }

float AudioSource::time() const { return voice_ >= 0 ? Audio::mixer().Time(voice_) : 0.0f; }

void AudioSource::Gains(const Vector3* listener, float& left, float& right) const {
  left = right = 0.0f;
  if (mute_ || volume_ <= 0.0f) return;
  float fade = 1.0f;
  float pan = 0.0f;
  if (listener && spatialBlend_ > 0.0f) {
    const Vector3 p = transform()->position();
    const float dx = p.x - listener->x;
    const float dy = p.y - listener->y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > minDistance_) {
      // With distances 1 and 500, a source 250.5 away fades to 249.5 / 499 = 0.5 in linear mode.
      // In the other mode a source 4 away fades to 1 / 4, and past 500 it stays at 1 / 500 instead
      // of reaching silence.
      if (rolloffMode_ == AudioRolloffMode::Linear)
        fade = maxDistance_ > minDistance_ ? Mathf::Clamp01((maxDistance_ - d) / (maxDistance_ - minDistance_)) : 0.0f;
      else
        fade = minDistance_ / std::min(d, std::max(maxDistance_, minDistance_));
    }
    // A sound off to one side leans that way without leaving the other ear.
    pan = 0.6f * Mathf::Clamp(dx / std::max(maxDistance_, 1e-3f), -1.0f, 1.0f);
  }
  const float gain = volume_ * AudioListener::volume() * Mathf::LerpUnclamped(1.0f, fade, spatialBlend_);
  // The blend scales the pan as well as the fade, so halfway to flat also means half the lean.
  pan *= spatialBlend_;
  // Equal power: the centre keeps the source's own gain in both ears.
  const float angle = (pan + 1.0f) * Mathf::PI * 0.25f;
  // At pan 0 the angle is 45 degrees and both factors are 1. At the full lean of 0.6 it is 72
  // degrees, giving about 0.44 left and 1.34 right, so one ear can exceed the source's own gain.
  left = gain * std::cos(angle) * std::sqrt(2.0f);
  right = gain * std::sin(angle) * std::sqrt(2.0f);
}

void AudioSource::Refresh(const Vector3* listener) {
  if (voice_ < 0) return;
  AudioMixer& mixer = Audio::mixer();
  if (!mixer.Playing(voice_)) {
    ReleaseVoice();
    return;
  }
  float l = 0.0f;
  float r = 0.0f;
  Gains(listener, l, r);
  mixer.SetGains(voice_, l, r);
  mixer.SetPitch(voice_, pitch_);
}

void AudioSource::ReleaseVoice() {
  // Makes repeated calls harmless, as when a disabled source is later destroyed.
  if (voice_ < 0) return;
  Audio::mixer().Release(voice_);
  Audio::Untrack(this);
  voice_ = -1;
}

void AudioSource::OnDisable() { ReleaseVoice(); }
void AudioSource::OnDestroy() { ReleaseVoice(); }

void AudioSource::Fields(FieldVisitor& v) {
  v("clip", clip_);
  v("loop", loop_);
  v("volume", volume_);
  v("pitch", pitch_);
  v("mute", mute_);
  v("spatialBlend", spatialBlend_);
  v("minDistance", minDistance_);
  v("maxDistance", maxDistance_);
  v("rolloffMode", rolloffMode_);
}

}  // namespace Engine
