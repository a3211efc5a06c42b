#pragma once
// One sound with its playback settings, authored in the sound catalogues.
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Vector2.h"

namespace PFramework::Runtime {

enum class AudioType : int { Sound = 0, Music = 1 };

class AudioConfig {
 public:
  // A config without a clip plays nothing.
  Engine::AudioClip* Clip() const { return _clip.get(); }
  AudioType Type() const { return _type; }
  bool Is3D() const { return _is3D; }
  // (minimum, maximum) distance of the linear fall-off.
  Engine::Vector2 Distance() const { return _distance; }
  float VolumeScale() const { return _volumeScale; }

  void SetClip(Engine::AudioClip* clip) { _clip = clip; }
  void SetType(AudioType type) { _type = type; }
  void SetIs3D(bool is3D) { _is3D = is3D; }
  void SetDistance(Engine::Vector2 distance) { _distance = distance; }
  void SetVolumeScale(float scale) { _volumeScale = scale; }

  void Fields(Engine::FieldVisitor& v) {
    v("_clip", _clip);
    v("_type", _type);
    v("_is3D", _is3D);
    v("_distance", _distance);
    v("_volumeScale", _volumeScale);
  }

 private:
  Engine::AssetRef<Engine::AudioClip> _clip;
  AudioType _type = AudioType::Sound;
  bool _is3D = false;
  Engine::Vector2 _distance{1.0f, 10.0f};
  float _volumeScale = 1.0f;
};

}  // namespace PFramework::Runtime
