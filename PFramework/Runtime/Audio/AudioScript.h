#pragma once
// One pooled sound source: plays an AudioConfig, follows the volume settings,
// and gives itself back to the pool when its clip ends (on real time, so a
// paused game still frees its sounds) or when stopped.
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class AudioScript : public MonoCached {
 public:
  void Play(const AudioConfig& config, bool loop = false);
  void PlayFadeIn(const AudioConfig& config, float fadeDuration, bool loop = false);
  void FadeOut(float duration = 0.5f);
  void Stop();

  float GetVolume() const;
  void UpdateVolume();
  // The config last played (kept after playback ends); null before the first.
  const AudioConfig* Config() const { return _hasConfig ? &_config : nullptr; }
  Engine::AudioSource* Source();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Construct(const AudioConfig& config, bool loop);
  void ScheduleReturn(bool loop);
  void VolumeValue_OnValueChanged() { UpdateVolume(); }

  AudioConfig _config;
  bool _hasConfig = false;
  Engine::Ref<Engine::AudioSource> _audioSource;
  Engine::TweenHandle _tween;  // the running fade
  // When the clip ends, on unscaled time; negative while nothing is due. A
  // deadline checked each frame rather than a delayed call, so playing a
  // sound from a grown pool allocates nothing.
  double _returnAt = -1.0;
};

}  // namespace PFramework::Runtime
