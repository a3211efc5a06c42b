#pragma once
// The finish moment: as a won run ends the riding controls go, and this banner
// pops in over the celebration with the scored time, so the end of a run reads
// at a glance on any sky. It stays until the level end leaves the scene.
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventGameEnd.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIFinishBanner : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StaticBus_GameEnd(const EventGameEnd* event);

 private:
  Engine::Ref<Engine::UI::Text> _txtTime, _txtTimeShadow;
  float _appearDelay = 0.15f;  // unscaled seconds: the level timer has stored the time by then
  float _appearDuration = 0.35f;
  Engine::Sequence _sequence;
};

}  // namespace Game
