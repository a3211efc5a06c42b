/*
 * Schedules one delayed scene transition on Start, with the scene and the delay taken from
 * authored fields.
 */
#include "Game/Gameplay/SplashNextScene.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"

namespace Game {

void SplashNextScene::Fields(Engine::FieldVisitor& v) {
  v("_sceneIndex", _sceneIndex);
  v("_delay", _delay);
}

void SplashNextScene::Start() {
  // The callback captures this copy and not the component itself.
  const int scene = _sceneIndex;
  _tween = Engine::Tweens::DelayedCall(_delay, [scene] { PFramework::Runtime::SceneTransitionHelper::Load(scene); }, true);
}

// Cancels a pending load if the component goes first.
void SplashNextScene::OnDestroy() { _tween.Kill(); }

}  // namespace Game
