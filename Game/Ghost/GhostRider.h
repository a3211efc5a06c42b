#pragma once
// Races the level's best ride (BestRides): a translucent copy of the bike's
// sprites posed from the ride's ghost track. It sets off with the player's
// run and keeps to the same physics step, drawn between steps as the bike
// is. It has no bodies, colliders, sounds or bus posts, so nothing of the
// player's world, events, checkpoints, coins or saves sees it, and a frame
// of it allocates nothing. There is none when ghosts are switched off, and
// none on a run resumed at a checkpoint, whose timing no longer compares.
#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Game/Events/EventGameStart.h"
#include "Game/Events/EventLevelConstruct.h"
#include "Game/Ghost/BestRides.h"

namespace Game {

class GhostRider : public Engine::Behaviour {
 public:
  // The parts keep the bike's sorting orders, a little further back, so the
  // ghost shows over the scenery and behind the player's own bike part for part.
  static constexpr float kDepthBehind = 1.0f;

  GhostRider();
  // Whether a ghost races in this scene.
  bool racing() const { return ride_.has_value(); }
  const BestRide* ride() const { return ride_ ? &*ride_ : nullptr; }
  // The player's time at checkpoint `checkpoint` (0: the first reached)
  // minus the ghost's there: negative when ahead. Nothing without a ghost
  // or when the ghost's ride did not reach that checkpoint.
  std::optional<float> GapAt(int checkpoint, float playerTime) const;
  // The fractional step of the ghost's track shown now.
  double ShownStep() const;
  // The ghost's parts, in the track's order (null where this bike has no such part).
  const std::vector<Engine::Ref<Engine::Transform>>& parts() const { return parts_; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void StaticBus_LevelConstruct(const EventLevelConstruct* event);
  void StaticBus_GameStart(const EventGameStart*);

 private:
  void OnStepEnd();
  void Build(Engine::Transform* bike);
  void Pose();

  Engine::Color _tint{0.78f, 0.9f, 1.0f, 0.45f};
  std::optional<BestRide> ride_;
  std::vector<Engine::Ref<Engine::Transform>> parts_;
  std::vector<GhostPose> poses_;
  std::vector<float> depths_;
  int steps_ = 0;  // physics steps since the level was built
  std::optional<int> playerStart_;
  Engine::Delegate<void()> stepHook_;
};

}  // namespace Game
