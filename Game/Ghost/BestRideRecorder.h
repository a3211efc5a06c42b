#pragma once
// Keeps a finished run as the level's best ride when it beats the best so
// far: the replay of the session recording the ride (the player's own rides,
// RideRecorder; or a driven ride asked to record) and the poses of the bike's
// sprites (GhostTrack) from the level's construction to the step the finish
// came in, with the run's times. A run resumed at a checkpoint is not kept:
// it does not start at the start. A ride nobody records keeps nothing. It
// lives in the game scene.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Game/Events/EventCheckpoint.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Events/EventGameStart.h"
#include "Game/Events/EventLevelConstruct.h"
#include "Game/Ghost/GhostTrack.h"

namespace Game {

class UILevelTime;

class BestRideRecorder : public Engine::Behaviour {
 public:
  BestRideRecorder();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void StaticBus_LevelConstruct(const EventLevelConstruct* event);
  void StaticBus_GameStart(const EventGameStart*);
  void StaticBus_Checkpoint(const EventCheckpoint*);
  void StaticBus_GameEnd(const EventGameEnd* event);

 private:
  void OnStepEnd();
  void Keep();
  void Stop();
  float RunTime();

  bool recording_ = false;
  GhostTrack track_;
  std::vector<Engine::Ref<Engine::Transform>> parts_;
  std::vector<GhostPose> poses_;
  Engine::Ref<UILevelTime> timer_;
  int steps_ = 0;
  bool started_ = false;
  bool won_ = false;  // the finish has come: the track is whole
  Engine::Delegate<void()> stepHook_;
};

}  // namespace Game
