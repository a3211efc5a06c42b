/*
 * Follows the Checkpoint on the same object and plays a short scale pulse on the root when it
 * reports being reached. The listener and the tween are both dropped in OnDestroy, so neither
 * outlives this component.
 */
#include "Game/Gameplay/CheckpointAnimation.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Gameplay/Checkpoint.h"

namespace Game {

namespace {
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.15f;
}  // namespace

void CheckpointAnimation::Fields(Engine::FieldVisitor& v) { v("_root", _root); }

void CheckpointAnimation::Awake() {
  _checkpoint = GetComponent<Checkpoint>();
  if (_checkpoint) _checkpoint->OnActive.Add(this, &CheckpointAnimation::Checkpoint_OnActive);
}

void CheckpointAnimation::OnDestroy() {
  if (_checkpoint) _checkpoint->OnActive.Remove(this, &CheckpointAnimation::Checkpoint_OnActive);
  _tween.Kill();
}

void CheckpointAnimation::Checkpoint_OnActive() {
  if (!_root) return;
  // A pulse still running is stopped first, so two tweens don't drive one scale.
  _tween.Kill();
  // Out and back again, so the art ends at the scale it started from.
  _tween = Engine::Tweens::Scale(_root.get(), kPulseScale, kPulseSeconds).SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Game
