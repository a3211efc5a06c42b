#include "tools/search/PrefixDriver.h"

#include <utility>

namespace Search {

PrefixDriver::PrefixDriver(std::vector<uint8_t> prefix, uint64_t autopilotSeed)
    : prefix_(std::move(prefix)), seed_(autopilotSeed) {}

void PrefixDriver::HandOver(Game::RideControls& controls) {
  autopilot_.emplace(seed_);
  autopilot_->Begin(controls);
}

void PrefixDriver::Begin(Game::RideControls& controls) {
  if (prefix_.empty()) HandOver(controls);
  else controls.HoldNow(Game::ControlSnapshot::FromBits(prefix_.front()));
}

void PrefixDriver::AfterStep(uint64_t step, Game::RideControls& controls) {
  if (step + 1 < prefix_.size()) {
    controls.HoldNow(Game::ControlSnapshot::FromBits(prefix_[step + 1]));
    return;
  }
  // The bot's first decision comes after the prefix's last step, for the step after it.
  if (!autopilot_) HandOver(controls);
  autopilot_->AfterStep(step, controls);
}

}  // namespace Search
