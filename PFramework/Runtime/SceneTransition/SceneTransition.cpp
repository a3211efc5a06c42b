#include "PFramework/Runtime/SceneTransition/SceneTransition.h"

#include "Engine/Core/Debug.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Extensions/RenderExtensions.h"
#include "PFramework/Runtime/Singletons/PFactory.h"

namespace PFramework::Runtime {

namespace {
// The playback speed that makes a clip last `duration`; a phase of no time
// leaves the clip still (its end is shown by playing it from there).
float SpeedFor(float clipLength, float duration) { return duration > 0.0f ? clipLength / duration : 0.0f; }
}  // namespace

void SceneTransition::Construct() {
  _animator = GetComponentInChildren<Engine::Animator>();
  if (_animator) {
    // The cover must move while the game is paused, as its timing does.
    _animator->set_unscaledTime(true);
    _fadeInAnimSpeed =
        SpeedFor(AnimatorExtensions::GetLength(_animator.get(), s_fadeIn), PFactory::SceneTransitionFadeInDuration());
    _fadeOutAnimSpeed =
        SpeedFor(AnimatorExtensions::GetLength(_animator.get(), s_fadeOut), PFactory::SceneTransitionFadeOutDuration());
  } else {
    Engine::Debug::LogError("the scene transition '" + gameObject()->name() + "' has no Animator; its cover will not move");
  }
  _stateMachine.AddState(State::FadeIn, [this] { State_OnFadeInStart(); });
  _stateMachine.AddState(State::Loading, {}, [this] { State_OnLoadingUpdate(); });
  _stateMachine.AddState(State::FadeOut, [this] { State_OnFadeOutStart(); });
  _stateMachine.AddState(State::Idle);
  _stateMachine.SetCurrentState(State::Idle);
  gameObject()->SetActive(false);
}

void SceneTransition::Load(int sceneIndex) {
  if (_stateMachine.CurrentState() != State::Idle) return;
  gameObject()->SetActive(true);
  _sceneIndex = sceneIndex;
  _stateMachine.SetCurrentState(State::FadeIn);
}

void SceneTransition::Reload() {
  Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  Load(active ? active->buildIndex() : 0);
}

void SceneTransition::Start() {
  // Hidden whenever idle; a change that has already begun keeps the cover up.
  if (_stateMachine.CurrentState() == State::Idle) gameObject()->SetActive(false);
}

void SceneTransition::Update() { _stateMachine.Update(); }

void SceneTransition::OnDestroy() { _tween.Kill(); }

void SceneTransition::State_OnFadeInStart() {
  _sceneAsync = Engine::SceneManager::LoadSceneAsync(_sceneIndex);
  _sceneAsync->allowSceneActivation = false;
  PlayClip(s_fadeIn, _fadeInAnimSpeed);
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(
      PFactory::SceneTransitionFadeInDuration() + PFactory::SceneTransitionLoadDuration(),
      [this] {
        _stateMachine.SetCurrentState(State::Loading);
        _sceneAsync->allowSceneActivation = true;
      },
      true);
}

void SceneTransition::State_OnLoadingUpdate() {
  // A load that failed is done too (and reported by the scene manager): the
  // cover lifts over the old scene rather than staying up for ever.
  if (_sceneAsync && _sceneAsync->isDone()) _stateMachine.SetCurrentState(State::FadeOut);
}

void SceneTransition::State_OnFadeOutStart() {
  PlayClip(s_fadeOut, _fadeOutAnimSpeed);
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(
      PFactory::SceneTransitionFadeOutDuration(),
      [this] {
        _stateMachine.SetCurrentState(State::Idle);
        gameObject()->SetActive(false);
      },
      true);
}

void SceneTransition::PlayClip(const std::string& clip, float speed) {
  if (!_animator) return;
  _animator->set_speed(speed);
  _animator->Play(clip, -1, speed > 0.0f ? 0.0f : 1.0f);
}

}  // namespace PFramework::Runtime
