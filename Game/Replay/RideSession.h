#pragma once
// One ride in the game scene, watched from outside the scene: it hands the
// buttons to a driver (a replay or the autopilot), keeps the control snapshot
// of every physics step when recording, and notes the run's start, flips,
// checkpoints and end. The ride ends with the run (finish or crash) or at the
// time limit; its result and end-state hash are taken right after the
// physics step in which it ended.
//
// Create it before the game scene loads; it follows the first game scene
// that builds a level and its bike.
#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Game/Events/EventControl.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Events/EventLevelConstruct.h"
#include "Game/Events/EventPlayerFlip.h"
#include "Game/Replay/Replay.h"
#include "Game/Replay/RideControls.h"
#include "Game/Replay/RideDriver.h"
#include "Game/Replay/RideResult.h"
#include "Game/Replay/RideSetup.h"

namespace Game {

class Level;

class RideSession {
 public:
  static constexpr float kDefaultTimeLimit = 180.0f;  // seconds of game time from the level's construction

  // `driver` may be null: a player rides and the session only watches.
  RideSession(RideSetup setup, std::unique_ptr<RideDriver> driver, bool record, float timeLimit = kDefaultTimeLimit);
  ~RideSession();
  RideSession(const RideSession&) = delete;
  RideSession& operator=(const RideSession&) = delete;

  // The game scene has built a level with a bike on it.
  bool started() const { return constructed_; }
  bool ended() const { return result_.has_value(); }
  // Set once ended.
  const std::optional<RideResult>& result() const { return result_; }
  // Ends a ride still going as a timeout (its frames ran out, or it was
  // stopped); a ride that never started gets an empty result of its level.
  void EndNow();
  // The controls of every step ridden, with the header filled in once ended.
  const Replay& recording() const { return recording_; }
  // The ride so far as a replay that ends here: a ride still going is written
  // as stopped now (a timeout at this step, with the hash of this state), so
  // playing it back ends where this ride is.
  Replay SoFar() const;
  // Follows the next level built instead, as a fresh ride of `setup`; what
  // was ridden so far is dropped.
  void Restart(RideSetup setup);
  // The latest live session that records (the player's ride, or a driven
  // ride asked to record), or null: whoever keeps a finished ride takes its
  // replay from here.
  static const RideSession* Recording();

  void StaticBus_LevelConstruct(const EventLevelConstruct* event);
  void StaticBus_Control(const EventControl* event);
  void StaticBus_GameEnd(const EventGameEnd* event);
  void StaticBus_PlayerFlip(const EventPlayerFlip* event) { flips_ += event->FlipCount(); }

 private:
  void OnStepEnd();
  void Finish(RideOutcome outcome);
  uint64_t StateHashNow(RideOutcome outcome) const;
  void Subscribe(bool add);

  RideSetup setup_;
  Engine::Ref<Level> level_;
  Engine::Ref<Engine::Transform> player_;
  std::unique_ptr<RideDriver> driver_;
  bool record_;
  uint64_t stepLimit_;
  RideControls controls_;
  Replay recording_;
  ControlSnapshot inForce_;  // the last snapshot posted: what the drive holds
  bool constructed_ = false;
  std::optional<bool> gameEnd_;  // the run's end, won or not, until the step it came in is over
  uint64_t steps_ = 0;
  int flips_ = 0;
  std::optional<RideResult> result_;
  Engine::Delegate<void()> stepHook_;
};

}  // namespace Game
