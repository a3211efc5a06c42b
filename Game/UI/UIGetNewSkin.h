#pragma once
// The new-skin popup, opened by every grant: the worn skin drops from above
// into its place.
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGetNewSkin : public PFramework::Runtime::MonoCached {
 public:
  static constexpr float kFallHeight = 1000.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<UISkinPreview> _skinPreview;
  float _fallDelay = 0.25f;
  float _fallDuration = 0.6f;
  Engine::Ease _fallEase = Engine::Ease::OutBounce;
  Engine::TweenHandle _tween;
};

}  // namespace Game
