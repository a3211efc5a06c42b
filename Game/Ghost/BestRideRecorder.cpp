/*
 * Records the bike's sprite poses once per physics step and offers the finished run to BestRides.
 * The construct event starts recording, the start and checkpoint events add times, and the end
 * event either drops the run or marks it won. A won run takes in the step of its finish, and the
 * next Update compares it with the recording session before offering it. Stop ends both paths and
 * unhooks the step callback.
 */
#include "Game/Ghost/BestRideRecorder.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Data/DataGame.h"
#include "Game/Ghost/BestRides.h"
#include "Game/Ghost/GhostParts.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Replay/RideSession.h"
#include "Game/UI/UILevelTime.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {
// After the physics step and its contacts, as the ride session counts steps.
constexpr int kStepHookOrder = 1000;
constexpr size_t kCheckpointRoom = 32;  // more than any level has
}  // namespace

BestRideRecorder::BestRideRecorder() : stepHook_(this, &BestRideRecorder::OnStepEnd) {}

void BestRideRecorder::Awake() {
  StaticBus<EventLevelConstruct>::Subscribe(this, &BestRideRecorder::StaticBus_LevelConstruct);
  StaticBus<EventGameStart>::Subscribe(this, &BestRideRecorder::StaticBus_GameStart);
  StaticBus<EventCheckpoint>::Subscribe(this, &BestRideRecorder::StaticBus_Checkpoint);
  StaticBus<EventGameEnd>::Subscribe(this, &BestRideRecorder::StaticBus_GameEnd);
}

// Stop comes first because the step hook is bound to this object and must not outlive it.
void BestRideRecorder::OnDestroy() {
  Stop();
  StaticBus<EventLevelConstruct>::Unsubscribe(this, &BestRideRecorder::StaticBus_LevelConstruct);
  StaticBus<EventGameStart>::Unsubscribe(this, &BestRideRecorder::StaticBus_GameStart);
  StaticBus<EventCheckpoint>::Unsubscribe(this, &BestRideRecorder::StaticBus_Checkpoint);
  StaticBus<EventGameEnd>::Unsubscribe(this, &BestRideRecorder::StaticBus_GameEnd);
}

void BestRideRecorder::StaticBus_LevelConstruct(const EventLevelConstruct* event) {
  // A second construct event during a recording is ignored, so the track under way is not
  // restarted.
  if (recording_ || !event->Level() || !event->PlayerTransform()) return;
  if (DataGame::LevelCheckpointIndex() > 0) return;
  recording_ = true;
  std::vector<std::string> paths;
  for (const GhostPart& part : GhostPartsOf(event->PlayerTransform())) {
    paths.push_back(part.path);
    parts_.push_back(part.renderer->transform());
  }
  // Poses share their index with parts_ and with the paths given to the track, so the three must
  // keep the same order and length.
  poses_.resize(parts_.size());
  track_ = GhostTrack(std::move(paths));
  // A whole ride's room up front: recording allocates nothing step by step.
  track_.Reserve(static_cast<int>(RideSession::kDefaultTimeLimit / Engine::Time::fixedDeltaTime()));
  track_.checkpointTimes.reserve(kCheckpointRoom);
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::FixedStep, kStepHookOrder, stepHook_);
}

void BestRideRecorder::StaticBus_GameStart(const EventGameStart*) {
  if (!recording_ || started_) return;
  started_ = true;
  // Steps before the start stay in the track; startStep marks where the run's time begins.
  track_.startStep = steps_;
}

void BestRideRecorder::StaticBus_Checkpoint(const EventCheckpoint*) {
  if (recording_ && !won_) track_.checkpointTimes.push_back(RunTime());
}

void BestRideRecorder::StaticBus_GameEnd(const EventGameEnd* event) {
  // Once won, a later end event, such as a crash past the finish, can no longer discard the run.
  if (!recording_ || won_) return;
  if (event->IsWin()) won_ = true;
  else Stop();
}

// Uses the level timer, looked up once and cached, and falls back to counting steps without one.
// With a step of 0.02 s, a start at step 50 and a checkpoint at step 350 give 300 steps, or 6 s.
float BestRideRecorder::RunTime() {
  if (!timer_) timer_ = Engine::GameObject::FindObjectOfType<UILevelTime>(true);
  if (const UILevelTime* timer = timer_.get()) return timer->Time();
  return static_cast<float>(steps_ - track_.startStep) * Engine::Time::fixedDeltaTime();
}

void BestRideRecorder::OnStepEnd() {
  if (!recording_) return;
  // A part that has been destroyed keeps its last pose, so each recorded step still covers all
  // parts.
  for (size_t i = 0; i < parts_.size(); ++i)
    if (const Engine::Transform* part = parts_[i].get()) poses_[i] = GhostPoseOf(part);
  track_.Record(poses_);
  ++steps_;
  // The step the finish came in is the track's last.
  if (won_) Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FixedStep, stepHook_);
}

void BestRideRecorder::Update() {
  // After the steps of the frame, whatever order the step hooks ran in: the
  // recording session has ended with the same step.
  if (recording_ && won_) Keep();
}

void BestRideRecorder::Keep() {
  const RideSession* session = RideSession::Recording();
  const bool finished = session && session->ended() && session->result()->outcome == RideOutcome::Finish;
  // Both sides must have counted the same steps, because a stored ride whose track and replay
  // differ in length is rejected on loading.
  if (finished && session->recording().StepCount() == static_cast<uint64_t>(track_.steps())) {
    // The level timer stored the scored time when the finish came.
    track_.finishTime = GameResult::FinishTime;
    // The track is moved out here, so nothing may read it afterwards; Stop touches only the hook,
    // the flag and the parts.
    BestRides::Offer({session->recording(), std::move(track_)});
  }
  Stop();
}

void BestRideRecorder::Stop() {
  if (!recording_) return;
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FixedStep, stepHook_);
  recording_ = false;
  parts_.clear();
}

}  // namespace Game
