#pragma once
// Holds a given press for each of the first steps of a ride, then lets the
// autopilot ride on from wherever the bike has got to: one candidate of the
// skilled-ride search (a prefix tried, the rest ridden by a bot).
#include <cstdint>
#include <optional>
#include <vector>

#include "Game/Replay/Autopilot.h"
#include "Game/Replay/RideDriver.h"

namespace Search {

class PrefixDriver final : public Game::RideDriver {
 public:
  // `prefix` holds the buttons' bits (Game::ControlSnapshot::Bits) of each step from the first;
  // `autopilotSeed` is the temper that takes over after it.
  PrefixDriver(std::vector<uint8_t> prefix, uint64_t autopilotSeed);

  void Begin(Game::RideControls& controls) override;
  void AfterStep(uint64_t step, Game::RideControls& controls) override;

 private:
  void HandOver(Game::RideControls& controls);

  std::vector<uint8_t> prefix_;
  uint64_t seed_;
  std::optional<Game::Autopilot> autopilot_;
};

}  // namespace Search
