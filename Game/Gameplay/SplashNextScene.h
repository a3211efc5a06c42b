#pragma once
// The start-up scene's hand-over: after a short wait, the next scene loads.
// Seam: until the SDK's splash (which also starts the SDK) joins the build,
// this is all the start-up scene does.
#include "Engine/Core/Component.h"
#include "Engine/Tween/TweenHandle.h"

namespace Game {

class SplashNextScene : public Engine::Behaviour {
 public:
  void Start() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  int _sceneIndex = 1;
  float _delay = 1.0f;  // seconds, unscaled
  Engine::TweenHandle _tween;
};

}  // namespace Game
