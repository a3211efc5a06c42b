#include "PFramework/Runtime/Sequences/SpriteRendererAnimated.h"

#include <algorithm>

#include "Engine/Tween/Tweens.h"

namespace PFramework::Runtime {

void SpriteRendererAnimated::Awake() {
  // Children are not yet active while their parent wakes, so look at them all.
  _spriteRenderer = GetComponentInChildren<Engine::SpriteRenderer>(true);
  Sequence();
}

Engine::Sequence SpriteRendererAnimated::Sequence() {
  if (_built) return _sequence;
  _built = true;
  // A rate of zero or less would make endless frames; show one a second instead.
  const float frameTime = 1.0f / static_cast<float>(std::max(_fps, 1));
  _sequence = Engine::Tweens::NewSequence();
  for (int i = 0; i < static_cast<int>(_sprFrames.size()); ++i) {
    _sequence.AppendCallback([this, i] { SetFrame(i); });
    _sequence.AppendInterval(frameTime);
  }
  _sequence.SetLoops(_loopCount, _loopType).SetAutoKill(false);
  return _sequence;
}

void SpriteRendererAnimated::SetFrame(int index) {
  if (!_spriteRenderer || index < 0 || index >= static_cast<int>(_sprFrames.size())) return;
  _spriteRenderer->set_sprite(_sprFrames[static_cast<size_t>(index)].get());
}

void SpriteRendererAnimated::OnEnable() { Sequence().Restart(); }

void SpriteRendererAnimated::Fields(Engine::FieldVisitor& v) {
  v("_sprFrames", _sprFrames);
  v("_fps", _fps);
  v("_loopCount", _loopCount);
  v("_loopType", _loopType);
}

}  // namespace PFramework::Runtime
