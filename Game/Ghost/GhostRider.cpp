/*
 * Draws the level's best ride as tinted copies of the bike's sprites. The level-construct event
 * loads the ride, builds the copies and hooks a step counter into the physics loop; the game-start
 * event notes the count at which the player set off. From the steps counted since then, each late
 * update works out the track step to show and moves the copies there. Without a ride there are no
 * copies and no hook, and the later handlers change nothing.
 */
#include "Game/Ghost/GhostRider.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Data/DataGame.h"
#include "Game/Ghost/GhostParts.h"
#include "Game/Gameplay/GameHelper.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {
// Counted after the physics step, as the recorder counts the ghost's own steps.
constexpr int kStepHookOrder = 1000;
}  // namespace

GhostRider::GhostRider() : stepHook_(this, &GhostRider::OnStepEnd) {}

void GhostRider::Fields(Engine::FieldVisitor& v) { v("_tint", _tint); }

void GhostRider::Awake() {
  StaticBus<EventLevelConstruct>::Subscribe(this, &GhostRider::StaticBus_LevelConstruct);
  StaticBus<EventGameStart>::Subscribe(this, &GhostRider::StaticBus_GameStart);
}

void GhostRider::OnDestroy() {
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FixedStep, stepHook_);
  StaticBus<EventLevelConstruct>::Unsubscribe(this, &GhostRider::StaticBus_LevelConstruct);
  StaticBus<EventGameStart>::Unsubscribe(this, &GhostRider::StaticBus_GameStart);
}

void GhostRider::StaticBus_LevelConstruct(const EventLevelConstruct* event) {
  if (ride_ || !event->Level() || !event->PlayerTransform()) return;
  if (!DataGame::SettingsGhost() || DataGame::LevelCheckpointIndex() > 0) return;
  const bool challenge = DataGame::LevelChallenge();
  const int count = challenge ? GameHelper::LevelChallengeCount() : GameHelper::LevelCount();
  // With a count of 0 the inner max keeps the clamp's upper bound from falling below its lower
  // one, which std::clamp does not allow.
  const int level = std::clamp(DataGame::LevelIndex(), 0, std::max(0, count - 1));
  ride_ = BestRides::Load(level, challenge);
  if (!ride_) return;
  Build(event->PlayerTransform());
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::FixedStep, kStepHookOrder, stepHook_);
  Pose();
}

void GhostRider::Build(Engine::Transform* bike) {
  const std::vector<GhostPart> bikeParts = GhostPartsOf(bike);
  for (const std::string& path : ride_->track.parts()) {
    auto same = std::find_if(bikeParts.begin(), bikeParts.end(), [&](const GhostPart& p) { return p.path == path; });
    if (same == bikeParts.end()) {
      // A part this bike lacks still takes a slot, as parts_, depths_ and poses_ are all indexed
      // by the track's part order.
      parts_.emplace_back();
      depths_.push_back(0.0f);
      continue;
    }
    const Engine::SpriteRenderer* source = same->renderer;
    Engine::GameObject* part = Engine::GameObject::Create("Ghost " + path, transform());
    auto* renderer = part->AddComponent<Engine::SpriteRenderer>();
    renderer->set_sprite(source->sprite());
    renderer->set_flipX(source->flipX());
    renderer->set_flipY(source->flipY());
    const Engine::Color c = source->color();
    renderer->set_color({c.r * _tint.r, c.g * _tint.g, c.b * _tint.b, c.a * _tint.a});
    renderer->set_sortingLayerName(source->sortingLayerName());
    renderer->set_sortingOrder(source->sortingOrder());
    // The copy hangs directly below the ghost, so the source's whole chain of scales goes into
    // this one; it matches while the ghost's own transform is unscaled.
    part->transform()->set_localScale(source->transform()->lossyScale());
    parts_.emplace_back(part->transform());
    depths_.push_back(source->transform()->position().z + kDepthBehind);
  }
  poses_.resize(parts_.size());
}

void GhostRider::StaticBus_GameStart(const EventGameStart*) {
  // Only the first start counts; a later one would shift the ghost in mid-run.
  if (ride_ && !playerStart_) playerStart_ = steps_;
}

void GhostRider::OnStepEnd() { ++steps_; }

// Step 0 is the pose after the first step, so after n steps the last two poses are n - 2 and n -
// 1, hence the 2 taken off. With startStep 100, a player start at count 240 and a count of 250
// now, the ghost shows 108 to 109.
double GhostRider::ShownStep() const {
  if (!ride_) return 0.0;
  const int ghostStart = ride_->track.startStep;
  // Until the player sets off, the ghost waits where it set off.
  if (!playerStart_) return std::max(0, ghostStart - 2);
  const double between = std::clamp((Engine::Time::time() - Engine::Time::fixedTime()) / Engine::Time::fixedDeltaTime(),
                                    0.0f, 1.0f);
  // The bike is drawn between its last two steps; the ghost the same way, the same time into its run.
  return static_cast<double>(ghostStart) + (steps_ - *playerStart_) - 2 + between;
}

void GhostRider::LateUpdate() {
  if (ride_) Pose();
}

void GhostRider::Pose() {
  ride_->track.PoseAt(ShownStep(), poses_);
  for (size_t i = 0; i < parts_.size(); ++i)
    if (Engine::Transform* part = parts_[i].get())
      part->SetPositionAndAngle({poses_[i].position.x, poses_[i].position.y, depths_[i]}, poses_[i].angle);
}

// A player at 12.50 where the ghost had 12.92 gets -0.42; a ride with three checkpoint times
// answers for 0 to 2 only.
std::optional<float> GhostRider::GapAt(int checkpoint, float playerTime) const {
  if (!ride_ || checkpoint < 0 || checkpoint >= static_cast<int>(ride_->track.checkpointTimes.size()))
    return std::nullopt;
  return playerTime - ride_->track.checkpointTimes[static_cast<size_t>(checkpoint)];
}

}  // namespace Game
