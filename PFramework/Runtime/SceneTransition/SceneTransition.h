#pragma once
// The persistent cover of scene changes: it animates in over the old scene
// while the new one loads in the background, holds until the load may
// activate, and animates out over the new scene. The phases are timed by
// delayed calls on real time (so a paused game still changes scene) and by
// the load itself, never by the animations, whose speeds are only set so that
// each clip fills its phase. A request while a change runs is dropped.
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Animator.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"
#include "PFramework/Runtime/StateMachine/StateMachine.h"

namespace PFramework::Runtime {

class SceneTransition : public MonoCached {
 public:
  enum class State { Idle = 0, FadeIn = 1, Loading = 2, FadeOut = 3 };

  static inline const std::string s_fadeIn = "scene_transition_fade_in";
  static inline const std::string s_fadeOut = "scene_transition_fade_out";

  // One-time set-up after the object is made: animation speeds, states, Idle.
  void Construct();
  // Ignored unless Idle.
  void Load(int sceneIndex);
  // Load of the active scene.
  void Reload();

  State CurrentState() const { return _stateMachine.CurrentState(); }
  float FadeInAnimSpeed() const { return _fadeInAnimSpeed; }
  float FadeOutAnimSpeed() const { return _fadeOutAnimSpeed; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void State_OnFadeInStart();
  void State_OnLoadingUpdate();
  void State_OnFadeOutStart();
  void PlayClip(const std::string& clip, float speed);

  float _fadeInAnimSpeed = 0.0f;
  float _fadeOutAnimSpeed = 0.0f;
  int _sceneIndex = 0;
  std::shared_ptr<Engine::AsyncOperation> _sceneAsync;
  Engine::Ref<Engine::Animator> _animator;
  StateMachine<State> _stateMachine;
  Engine::TweenHandle _tween;
};

}  // namespace PFramework::Runtime
