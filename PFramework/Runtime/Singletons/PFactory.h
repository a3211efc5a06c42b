#pragma once
// The framework's own settings asset: scene-transition timings and template,
// and the button click sound.
#include "Engine/Assets/Template.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"

namespace PFramework::Runtime {

class PFactory : public ScriptableObjectSingleton<PFactory> {
 public:
  // Seconds.
  static float SceneTransitionFadeInDuration() { return Settings()._sceneTransitionFadeInDuration; }
  static float SceneTransitionLoadDuration() { return Settings()._sceneTransitionLoadDuration; }
  static float SceneTransitionFadeOutDuration() { return Settings()._sceneTransitionFadeOutDuration; }
  // Null when none is authored.
  static Engine::Template* SceneTransitionPrefab() { return Settings()._sceneTransitionPrefab.get(); }
  static const AudioConfig& SfxClick() { return Settings()._sfxClick; }

  void Fields(Engine::FieldVisitor& v) override;

 private:
  // The registered asset, or the built-in defaults while none is registered,
  // so a missing asset reads as defaults instead of a null dereference.
  static const PFactory& Settings();

  float _sceneTransitionFadeInDuration = 0.2f;
  float _sceneTransitionLoadDuration = 0.1f;
  float _sceneTransitionFadeOutDuration = 0.2f;
  Engine::AssetRef<Engine::Template> _sceneTransitionPrefab;
  AudioConfig _sfxClick;
};

}  // namespace PFramework::Runtime
