#pragma once
// Plays a recorded ride back: before every physics step the buttons are set
// to what that step held when it was recorded, whatever the frame rate.
#include "Game/Replay/Replay.h"
#include "Game/Replay/RideDriver.h"

namespace Game {

class ReplayDriver final : public RideDriver {
 public:
  explicit ReplayDriver(const Replay& replay) : replay_(replay) {}

  void Begin(RideControls& controls) override { controls.HoldNow(replay_.At(0)); }
  void AfterStep(uint64_t step, RideControls& controls) override { controls.HoldNow(replay_.At(step + 1)); }
  // A ride recorded as a timeout was stopped at its last step (its time
  // limit, or a tester's bug report), so it stops there again. A finish or
  // crash that no longer comes (the level or the physics changed) is given a
  // few seconds more, not the whole time limit.
  bool Exhausted(uint64_t steps) const override {
    if (replay_.outcome == RideOutcome::Timeout) return steps >= replay_.StepCount();
    return steps >= replay_.StepCount() + kOverrunSteps;
  }

  static constexpr uint64_t kOverrunSteps = 250;  // 5 s of physics steps

 private:
  const Replay& replay_;
};

}  // namespace Game
