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
  void Frame(RideControls&) override {}
  void AfterStep(uint64_t step, RideControls& controls) override { controls.HoldNow(replay_.At(step + 1)); }

 private:
  const Replay& replay_;
};

}  // namespace Game
