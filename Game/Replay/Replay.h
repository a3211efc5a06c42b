#pragma once
// A recorded ride: the level it was ridden on, the seed of the run, the
// control snapshot of every physics step (run-length encoded on disk) and the
// hash of the state it ended in, so that playing it back can tell whether the
// game still rides the same.
//
// On disk, a small text file:
//   flipride-replay 1
//   level 3
//   challenge 0
//   checkpoint 0
//   seed 1
//   steps 2210
//   outcome finish
//   hash 9f1c2a7be0d34411
//   controls 0x25 1x300 5x12 ...
// where each "BxN" of `controls` is N steps holding the buttons of bits B
// (ControlSnapshot::Bits, in hex).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Game/Replay/ControlSnapshot.h"
#include "Game/Replay/RideOutcome.h"

namespace Game {

class Replay {
 public:
  struct Run {
    uint8_t bits = 0;
    uint32_t steps = 0;
    bool operator==(const Run&) const = default;
  };

  int level = 0;
  bool challenge = false;
  int checkpoint = 0;  // checkpoints already reached when the ride began
  uint64_t seed = 1;
  RideOutcome outcome = RideOutcome::Timeout;
  uint64_t hash = 0;  // of the state the ride ended in (StateHash)

  // Adds the snapshot of the next physics step.
  void Append(ControlSnapshot snapshot);
  // The snapshot of physics step `step` (0 first); past the end, the last one
  // stays held, as the drive keeps its last input.
  ControlSnapshot At(uint64_t step) const;
  uint64_t StepCount() const { return steps_; }
  const std::vector<Run>& Runs() const { return runs_; }

  std::string Serialize() const;
  // Throws std::runtime_error naming the line that is wrong.
  static Replay Parse(const std::string& text);
  // Throws std::runtime_error naming the file and what is wrong with it.
  static Replay Load(const std::filesystem::path& path);
  // Writes beside the target and renames, so a failed write leaves any old file whole.
  void Save(const std::filesystem::path& path) const;

 private:
  std::vector<Run> runs_;
  std::vector<uint64_t> runEnds_;  // first step after each run, for lookups
  uint64_t steps_ = 0;
};

}  // namespace Game
