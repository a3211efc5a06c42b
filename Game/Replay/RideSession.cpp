#include "Game/Replay/RideSession.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameEndHandler.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Gameplay/Level.h"
#include "Game/Replay/StateHash.h"
#include "Game/UI/UILevelTime.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {

// Live sessions that record, oldest first.
std::vector<const RideSession*>& RecordingSessions() {
  static std::vector<const RideSession*> sessions;
  return sessions;
}

// After the physics hook (order 100) and its contact callbacks, so a step's
// finish or crash is known when the step is counted.
constexpr int kStepHookOrder = 1000;

}  // namespace

RideSession::RideSession(RideSetup setup, std::unique_ptr<RideDriver> driver, bool record, float timeLimit)
    : setup_(setup.Resolved()),
      driver_(std::move(driver)),
      record_(record),
      stepLimit_(static_cast<uint64_t>(std::ceil(timeLimit / Engine::Time::fixedDeltaTime()))),
      stepHook_(this, &RideSession::OnStepEnd) {
  Restart(setup_);
  Subscribe(true);
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::FixedStep, kStepHookOrder, stepHook_);
  if (record_) RecordingSessions().push_back(this);
}

RideSession::~RideSession() {
  std::erase(RecordingSessions(), this);
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FixedStep, stepHook_);
  Subscribe(false);
}

const RideSession* RideSession::Recording() {
  return RecordingSessions().empty() ? nullptr : RecordingSessions().back();
}

void RideSession::Restart(RideSetup setup) {
  setup_ = setup.Resolved();
  level_ = {};
  player_ = {};
  controls_ = RideControls();
  recording_ = Replay();
  recording_.level = setup_.level;
  recording_.challenge = setup_.challenge;
  recording_.checkpoint = setup_.checkpoint;
  recording_.seed = setup_.seed;
  inForce_ = {};
  constructed_ = false;
  gameEnd_.reset();
  steps_ = 0;
  flips_ = 0;
  result_.reset();
}

void RideSession::Subscribe(bool add) {
  if (add) {
    StaticBus<EventLevelConstruct>::Subscribe(this, &RideSession::StaticBus_LevelConstruct);
    StaticBus<EventControl>::Subscribe(this, &RideSession::StaticBus_Control);
    StaticBus<EventGameEnd>::Subscribe(this, &RideSession::StaticBus_GameEnd);
    StaticBus<EventPlayerFlip>::Subscribe(this, &RideSession::StaticBus_PlayerFlip);
  } else {
    StaticBus<EventLevelConstruct>::Unsubscribe(this, &RideSession::StaticBus_LevelConstruct);
    StaticBus<EventControl>::Unsubscribe(this, &RideSession::StaticBus_Control);
    StaticBus<EventGameEnd>::Unsubscribe(this, &RideSession::StaticBus_GameEnd);
    StaticBus<EventPlayerFlip>::Unsubscribe(this, &RideSession::StaticBus_PlayerFlip);
  }
}

void RideSession::StaticBus_LevelConstruct(const EventLevelConstruct* event) {
  // A reload after the ride (replay, next level) is the player's; a scene
  // without a level (an empty list) is no ride.
  if (constructed_ || !event->Level() || !event->PlayerTransform()) return;
  constructed_ = true;
  // The level actually built: construction clamps an index past either list.
  const int count = setup_.challenge ? GameHelper::LevelChallengeCount() : GameHelper::LevelCount();
  setup_.level = std::clamp(setup_.level, 0, std::max(0, count - 1));
  recording_.level = setup_.level;
  level_ = event->Level();
  player_ = event->PlayerTransform();
  controls_.Attach();
  if (driver_) driver_->Begin(controls_);
}

void RideSession::StaticBus_Control(const EventControl* event) {
  inForce_ = {event->Accelerate() > 0.0f, event->Brake(), event->Left(), event->Right()};
}

void RideSession::StaticBus_GameEnd(const EventGameEnd* event) {
  if (constructed_ && !ended() && !gameEnd_) gameEnd_ = event->IsWin();
}

void RideSession::OnStepEnd() {
  if (!constructed_ || ended()) return;
  if (record_) recording_.Append(inForce_);
  ++steps_;
  if (gameEnd_) {
    Finish(*gameEnd_ ? RideOutcome::Finish : RideOutcome::Crash);
  } else if (steps_ >= stepLimit_ || (driver_ && driver_->Exhausted(steps_))) {
    Finish(RideOutcome::Timeout);
  } else if (driver_) {
    driver_->AfterStep(steps_ - 1, controls_);
  }
}

void RideSession::EndNow() {
  if (!ended()) Finish(RideOutcome::Timeout);
}

void RideSession::Finish(RideOutcome outcome) {
  RideResult r;
  r.level = setup_.level;
  r.challenge = setup_.challenge;
  r.outcome = outcome;
  // The scored time is the level timer's: at a finish or crash the time it
  // stored for the result (the riding layer holding it is hidden by then, and
  // a flip landed after the end changes only its display), else its running
  // count. Without the on-screen layer, the physics time ridden stands in.
  const UILevelTime* timer = Engine::GameObject::FindObjectOfType<UILevelTime>(true);
  if (!timer)
    r.time = static_cast<float>(steps_) * Engine::Time::fixedDeltaTime();
  else
    r.time = outcome == RideOutcome::Timeout ? timer->Time() : GameResult::FinishTime;
  r.flips = flips_;
  r.checkpoints = DataGame::LevelCheckpointIndex();
  const Level* level = level_.get();
  if (outcome == RideOutcome::Finish && level)
    r.stars = GameEndHandler::StarsFor(r.time, level->TimeGet1Star(), level->TimeGet2Star(), level->TimeGet3Star());
  r.steps = steps_;
  r.hash = StateHashNow(outcome);
  recording_.outcome = outcome;
  recording_.hash = r.hash;
  result_ = r;
}

uint64_t RideSession::StateHashNow(RideOutcome outcome) const {
  StateHash hash;
  hash.Add(steps_);
  hash.Add(static_cast<uint64_t>(outcome));
  const Level* level = level_.get();
  hash.AddBodies(level ? level->gameObject() : nullptr);
  hash.AddBodies(player_ ? player_->gameObject() : nullptr);
  return hash.value();
}

Replay RideSession::SoFar() const {
  Replay replay = recording_;
  if (!ended()) {
    replay.outcome = RideOutcome::Timeout;
    replay.hash = StateHashNow(RideOutcome::Timeout);
  }
  return replay;
}

}  // namespace Game
