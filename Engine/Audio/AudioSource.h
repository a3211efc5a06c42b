#pragma once
// Plays one clip at a time through the mixer. Spatial blend 0 is flat sound;
// 1 fades with the distance to the listener (in the plane of play: the
// camera's depth offset does not count) and pans by its side.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

enum class AudioRolloffMode : int {
  Logarithmic = 0,  // full volume up to min distance, then min / distance
  Linear = 1,       // full volume up to min distance, falling in a straight line to silence at max distance
};

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  AudioClip* clip() const { return clip_.get(); }
  void set_clip(AudioClip* clip) { clip_ = clip; }
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  float volume() const { return volume_; }
  void set_volume(float v);
  bool mute() const { return mute_; }
  void set_mute(bool m) { mute_ = m; }
  // Playback rate (and so pitch): 1 as recorded, 2 an octave up; 0.25..4.
  float pitch() const { return pitch_; }
  void set_pitch(float p);
  float spatialBlend() const { return spatialBlend_; }
  void set_spatialBlend(float b);
  float minDistance() const { return minDistance_; }
  void set_minDistance(float d);
  float maxDistance() const { return maxDistance_; }
  void set_maxDistance(float d);
  AudioRolloffMode rolloffMode() const { return rolloffMode_; }
  void set_rolloffMode(AudioRolloffMode m) { rolloffMode_ = m; }

  // Starts the clip from its beginning (restarts it when already playing).
  // A clip whose samples are still being made starts from its beginning once
  // they are there; one that does not loop is dropped if that takes longer
  // than AudioMixer::kLateStartSeconds. It counts as playing meanwhile.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Seconds into the clip.
  float time() const;

  // Left and right gains for a listener at `listener` (none: heard flat).
  void Gains(const Vector3* listener, float& left, float& right) const;
  // Once a frame: hands gains to the mixer and lets go of a voice whose clip ended.
  void Refresh(const Vector3* listener);

  void OnDisable() override;
  void OnDestroy() override;
  void Fields(FieldVisitor& v) override;

 private:
  void ReleaseVoice();

  AssetRef<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  float spatialBlend_ = 0.0f;
  float minDistance_ = 1.0f;
  float maxDistance_ = 500.0f;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  int voice_ = -1;
};

}  // namespace Engine
