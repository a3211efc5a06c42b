#pragma once
// A search over presses for a fast ride of one level, on the real headless
// engine. It starts from the best of the autopilot's tempers (or a ride it is
// given), then walks along that ride a segment at a time: at each segment it
// keeps the ride's presses before it, tries each press of a small set held
// through the segment (or none forced), lets a few tempers of the autopilot
// ride on from there, and keeps any ride that finishes faster by scored time
// (each flip takes half a second off). The best ride so far is always whole,
// so the search can stop anywhere; its state is saved after every segment and
// a rerun resumes from it.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Game/Replay/Replay.h"
#include "Game/Replay/RideResult.h"
#include "Game/Replay/RideSetup.h"

namespace Search {

struct SearchOptions {
  Game::RideSetup setup;  // the level (from its start)
  std::filesystem::path assets;
  // Where the search keeps its state: this file says where it stands, and the
  // same name with ".replay" added holds the best ride so far. Empty: nothing kept.
  std::filesystem::path state;
  std::optional<Game::Replay> start;  // a ride to beat from the outset, when it still finishes
  int tempers = 24;                   // autopilot seeds ridden whole at the outset
  int rollouts = 1;                   // of those, the fastest that ride on after each tried prefix
  std::vector<int> segments = {50};   // steps each tried press is held: one pass along the ride each
  float slack = 1.5f;                 // seconds a ride may go on past the best's time (flips take time off)
  // Set: the search stops at the first segment boundary past it, its state kept for a rerun.
  std::optional<std::chrono::steady_clock::time_point> deadline;
};

struct Ride {
  Game::RideResult result;
  Game::Replay replay;
};

class RideSearch {
 public:
  using Log = std::function<void(const std::string&)>;
  RideSearch(SearchOptions options, Log log);

  // Runs the search to its end or its deadline (or resumes it) and returns the best ride.
  // Throws std::runtime_error when no ride finishes the level.
  Ride Run();

 private:
  struct Position {
    size_t pass = 0;
    uint64_t step = 0;
  };
  std::optional<Ride> Try(const std::vector<uint8_t>& prefix, uint64_t seed, float timeLimit) const;
  // Rides the tempers whole; the fastest finishing ones ride on after prefixes.
  void ChooseTempers();
  void Consider(std::optional<Ride> ride, const char* how);
  void Load();
  void Save(const Position& at) const;
  float LimitFor() const;

  SearchOptions options_;
  Log log_;
  std::optional<Ride> best_;
  std::vector<uint64_t> rolloutSeeds_;
  Position at_;
};

}  // namespace Search
