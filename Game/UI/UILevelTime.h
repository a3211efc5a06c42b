#pragma once
// The scored run time: counts scaled time from the run's start to its end,
// loses half a second per flip, and is saved at each checkpoint so that a
// revive continues from the same time.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventCheckpoint.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Events/EventGameStart.h"
#include "Game/Events/EventPlayerFlip.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILevelTime : public PFramework::Runtime::MonoCached {
 public:
  float Time() const { return _time; }
  bool Running() const { return _enabled; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  // Counted by the physics step, so the scored time is the same at any frame rate.
  void FixedUpdate() override;
  void OnDestroy() override;

  void UpdateTextTime();
  void StaticBus_GameStart(const EventGameStart*) { _enabled = true; }
  void StaticBus_GameEnd(const EventGameEnd* event);
  void StaticBus_PlayerFlip(const EventPlayerFlip* event);
  void StaticBus_Checkpoint(const EventCheckpoint* event);

 private:
  Engine::Ref<Engine::UI::Text> _txtMain;
  float _time = 0.0f;
  bool _enabled = false;
};

}  // namespace Game
