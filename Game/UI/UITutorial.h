#pragma once
// The first level's lesson, until it has been won once: only the throttle
// button shows until the first throttle; at the spin point the game pauses
// with the lean-left button lit above a dimming cover and "HOLD TO SPIN"; the
// first lean resumes the game and holds the lean for a moment by itself.
// Each hint goes once its step is done; the hints' words sit in a caption band
// under the level pill, where they never cover the bike.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventControl.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Events/EventTutorial.h"
#include "Game/Moto/ControlManager.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UITutorial : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* kSpinText = "HOLD TO SPIN";

  // 0 waiting for throttle, 1 riding to the spin point, 2 done.
  int State() const { return _state; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StaticBus_Control(const EventControl* event);
  void StaticBus_Tutorial(const EventTutorial* event);
  void StaticBus_GameEnd(const EventGameEnd* event);

 private:
  void Subscribe(bool add);

  Engine::Ref<Engine::GameObject> _brake, _accelerate, _rotateRight, _rotateLeft;
  Engine::Ref<Engine::GameObject> _cover, _tutorialAccelerate, _tutorialRotate;
  Engine::Ref<Engine::UI::Text> _txtMain;
  Engine::Ref<ControlManager> _controlManager;
  float _rotateDuration = 1.0f;
  int _state = 0;
  Engine::TweenHandle _tween;
};

}  // namespace Game
