#pragma once
// A sprite flip-book: shows each frame for 1 / `_fps` seconds, looped as
// authored; restarts from the first frame whenever the object is enabled.
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class SpriteRendererAnimated : public MonoCached {
 public:
  // Built first if needed.
  Engine::Sequence Sequence();
  void SetFrame(int index);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { _sequence.Pause(); }
  void OnDestroy() override { _sequence.Kill(); }
  void Fields(Engine::FieldVisitor& v) override;

 private:
  std::vector<Engine::AssetRef<Engine::Sprite>> _sprFrames;
  int _fps = 30;
  int _loopCount = -1;  // endless
  Engine::LoopType _loopType = Engine::LoopType::Restart;
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  Engine::Sequence _sequence;
  bool _built = false;
};

}  // namespace PFramework::Runtime
