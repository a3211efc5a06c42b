/*
 * Plays one sound on one audio source and returns itself to the pool. Play and PlayFadeIn share
 * Construct, which sets up the source, and ScheduleReturn, which sets the deadline that Update
 * watches. Stop is the way back to the pool, whether the deadline, the end of a fade-out or a
 * caller asks for it. Play, both fades and Stop each kill the running tween, so one fade at most
 * drives the volume.
 */
#include "PFramework/Runtime/Audio/AudioScript.h"

#include <algorithm>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioVolumes.h"

namespace PFramework::Runtime {

Engine::AudioSource* AudioScript::Source() {
  if (!_audioSource) _audioSource = GetComponent<Engine::AudioSource>();
  return _audioSource.get();
}

void AudioScript::Awake() {
  if (Engine::AudioSource* source = Source()) source->set_rolloffMode(Engine::AudioRolloffMode::Linear);
  if (AudioManager* manager = AudioManager::Instance()) TransformCached()->SetParent(manager->transform());
  AudioVolumes::Changed().Add(this, &AudioScript::VolumeValue_OnValueChanged);
}

void AudioScript::Update() {
  if (_returnAt < 0.0f) return;
  const double now = Engine::Time::unscaledTimeAsDouble();
  if (now < _returnAt) return;
  // A clip that waited for its samples started late: let it finish rather
  // than cut its tail (the mixer drops one that would start later than this).
  Engine::AudioSource* source = Source();
  // The extra time is bounded: past kLateStartSeconds the source is stopped even if it still
  // plays.
  if (source && source->isPlaying() && now < _returnAt + Engine::AudioMixer::kLateStartSeconds) return;
  Stop();
}

void AudioScript::OnDestroy() {
  // The fade's callbacks hold the raw source and this object, so it must not outlive them.
  _tween.Kill();
  // Sources live as long as the manager; a torn-down one must not stay subscribed.
  AudioVolumes::Changed().Remove(this, &AudioScript::VolumeValue_OnValueChanged);
}

void AudioScript::Construct(const AudioConfig& config, bool loop) {
  _config = config;
  _hasConfig = true;
  Engine::AudioSource* source = Source();
  if (!source) return;
  source->set_clip(config.Clip());
  source->set_loop(loop);
  source->set_minDistance(config.Distance().x);
  source->set_maxDistance(config.Distance().y);
  source->set_spatialBlend(config.Is3D() ? 1.0f : 0.0f);
  UpdateVolume();
  source->Play();
}

void AudioScript::Play(const AudioConfig& config, bool loop) {
  Construct(config, loop);
  // A fade left from earlier would go on changing the volume Construct has just set.
  _tween.Kill();
  ScheduleReturn(loop);
}

void AudioScript::ScheduleReturn(bool loop) {
  // A 3 s clip started at 20 is due at 23. A loop gets -1 and plays until it is stopped or faded
  // out. This reads _config, so Construct must run first.
  _returnAt = !loop && _config.Clip() ? Engine::Time::unscaledTimeAsDouble() + _config.Clip()->length() : -1.0;
}

void AudioScript::PlayFadeIn(const AudioConfig& config, float fadeDuration, bool loop) {
  Construct(config, loop);
  const float length = config.Clip() ? config.Clip()->length() : 0.0f;
  // The fade never outlasts the clip: 2 s asked of a 0.5 s clip becomes 0.5 s.
  const float fade = std::min(fadeDuration, length);
  _tween.Kill();
  ScheduleReturn(loop);
  Engine::AudioSource* source = Source();
  if (!source) return;
  // Construct has set the full volume, so the fade needs this reset to climb from silence.
  source->set_volume(0.0f);
  _tween = Engine::Tweens::To([source] { return source->volume(); }, [source](float v) { source->set_volume(v); }, GetVolume(), fade)
               .SetUpdate(true);
}

void AudioScript::FadeOut(float duration) {
  _tween.Kill();
  _returnAt = -1.0f;  // the fade's end returns it, however long the clip
  Engine::AudioSource* source = Source();
  if (!source) return;
  // A fade-out that interrupts a fade-in starts from the full volume, not from the level reached.
  source->set_volume(GetVolume());
  _tween = Engine::Tweens::To([source] { return source->volume(); }, [source](float v) { source->set_volume(v); }, 0.0f, duration)
               .SetUpdate(true)
               .OnComplete([this] { Stop(); });
}

void AudioScript::Stop() {
  // The fade and the deadline are cleared before the return, so neither acts on a source waiting
  // in the pool.
  _tween.Kill();
  _returnAt = -1.0f;
  if (Engine::AudioSource* source = Source()) source->Stop();
  if (AudioManager* manager = AudioManager::Instance()) manager->ReturnPool(this);
}

float AudioScript::GetVolume() const {
  const float setting = _config.Type() == AudioType::Music ? AudioVolumes::MusicVolume() : AudioVolumes::SoundVolume();
  // A scale of 0.5 with a setting of 0.8 gives 0.4.
  return _config.VolumeScale() * setting;
}

void AudioScript::UpdateVolume() {
  // A volume change can reach a source that has not played yet and has no config to scale by.
  if (!_hasConfig) return;
  Engine::AudioSource* source = Source();
  if (!source) return;
  const float volume = GetVolume();
  source->set_mute(volume <= 0.0f);
  source->set_volume(volume);
}

}  // namespace PFramework::Runtime
