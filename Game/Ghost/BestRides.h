#pragma once
// The best ride of each level: the player's own fastest finish from the
// start, kept in the data folder beside the saves, else the level's shipped
// ride (assets/ghosts/<level template>.ghost, recorded from the shipped
// replay). Each holds the replay and the ghost track of the ride.
//
// The player's file is a data block ("Game.BestRide.Level02") written the way
// the saves are: a temporary file of its own, flushed, checked and renamed,
// the old one kept as its backup; its CRC-32, the replay's own parse and the
// track's checks tell a damaged file, which is set aside with a message, and
// the shipped ride races instead.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Game/Ghost/GhostTrack.h"
#include "Game/Replay/Replay.h"

namespace Game {

struct BestRide {
  Replay replay;
  GhostTrack track;
  float time() const { return track.finishTime; }
};

class BestRides {
 public:
  // Empty when the catalogue has no such level.
  static std::string FileName(int level, bool challenge);
  static std::filesystem::path ShippedPath(int level, bool challenge);

  static std::optional<BestRide> LoadOwn(int level, bool challenge);
  static std::optional<BestRide> LoadShipped(int level, bool challenge);
  // The ride to race: the player's own, else the shipped one.
  static std::optional<BestRide> Load(int level, bool challenge);

  // Keeps `ride` as the level's best when there is none of the player's own
  // yet or it is faster; returns whether it was kept. A failed write is
  // logged (and told like a failed save); the previous best stays.
  static bool Offer(const BestRide& ride);

  static std::vector<uint8_t> Encode(const BestRide& ride);
  // Throws std::runtime_error saying what is wrong.
  static BestRide Decode(std::span<const uint8_t> bytes);
};

}  // namespace Game
