/*
 * Stores, finds and checks the best ride of each level, a replay paired with its ghost track. Load
 * prefers the player's own file and falls back to the ghost shipped with the assets; Offer writes
 * only when the new ride beats the player's own. Own files go through the data helper's load and
 * save, shipped ones through Decode, and both fill a BestRideBlock, whose Fields rejects
 * inconsistent content. A ride must also name the level and list it was asked for.
 */
#include "Game/Ghost/BestRides.h"

#include <stdexcept>
#include <system_error>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/DurableFile.h"
#include "Game/Data/GameFactory.h"
#include "PFramework/Runtime/Data/PDataHelper.h"

namespace Game {

using PFramework::Runtime::PDataHelper;

namespace {

// The file's document: the replay as its own text, and the track.
struct BestRideBlock {
  BestRide ride;

  // One function serves both directions: writing fills the text before visiting it, while reading
  // parses it afterwards and then runs the checks.
  void Fields(Engine::FieldVisitor& v) {
    std::string replay;
    if (!v.reading()) replay = ride.replay.Serialize();
    v("_replay", replay);
    v("_track", ride.track);
    if (!v.reading()) return;
    try {
      // A parse failure is rethrown as LoadError, the type Decode catches around ReadRecord.
      ride.replay = Replay::Parse(replay);
    } catch (const std::runtime_error& e) {
      throw Engine::LoadError(std::string("its replay, ") + e.what());
    }
    if (ride.track.parts().empty()) throw Engine::LoadError("no ghost track");
    if (ride.replay.outcome != RideOutcome::Finish || ride.replay.checkpoint != 0)
      throw Engine::LoadError("its replay is no finish from the start");
    // Playback pairs the two step by step, so a track of 900 steps with a replay of 901 is
    // refused.
    if (static_cast<uint64_t>(ride.track.steps()) != ride.replay.StepCount())
      throw Engine::LoadError("the ghost track and the replay differ in length");
  }
};

// The returned pointer refers into the factory's list and is null for an index outside it; callers
// turn that null into an empty name or path.
const std::string* TemplateName(int level, bool challenge) {
  const GameFactory::Levels& levels = challenge ? GameFactory::LevelChallengePrefabs() : GameFactory::LevelPrefabs();
  if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<size_t>(level)].name();
}

// Files are named after the template but rides store the index. If a template moves from index 3
// to 4, its file is still found, yet the ride inside says 3 and is refused.
bool Belongs(const BestRide& ride, int level, bool challenge) {
  return ride.replay.level == level && ride.replay.challenge == challenge;
}

}  // namespace

std::string BestRides::FileName(int level, bool challenge) {
  const std::string* name = TemplateName(level, challenge);
  return name ? "Game.BestRide." + *name : std::string();
}

std::filesystem::path BestRides::ShippedPath(int level, bool challenge) {
  const std::string* name = TemplateName(level, challenge);
  return name ? Engine::AssetDatabase::root() / "ghosts" / (*name + ".ghost") : std::filesystem::path();
}

std::optional<BestRide> BestRides::LoadOwn(int level, bool challenge) {
  const std::string file = FileName(level, challenge);
  if (file.empty()) return std::nullopt;
  const std::filesystem::path path = PDataHelper::PathOf(file);
  std::error_code ec;
  // symlink_status does not follow links, so even a dangling link counts as present. That
  // separates a level never finished, which stays silent, from a file that fails to load, which is
  // logged.
  const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, ec)) ||
                       std::filesystem::exists(std::filesystem::symlink_status(Engine::DurableFile::BackupOf(path), ec));
  // The data blocks' loader: the file, else its backup; a damaged one is set aside and named in the log.
  std::unique_ptr<BestRideBlock> block = present ? PDataHelper::Load<BestRideBlock>(file) : nullptr;
  if (!block) {
    // In the message, sizeof counts the literal's terminator, so subtracting 1 gives the 14
    // characters of the prefix and leaves the template name.
    if (present)
      Engine::Debug::LogWarning("BestRides: the best ride of " + file.substr(sizeof("Game.BestRide.") - 1) +
                                " cannot be read; the shipped ghost races instead");
    return std::nullopt;
  }
  if (!Belongs(block->ride, level, challenge)) {
    Engine::Debug::LogWarning("BestRides: " + file + " holds a ride of another level; the shipped ghost races instead");
    return std::nullopt;
  }
  return std::move(block->ride);
}

std::optional<BestRide> BestRides::LoadShipped(int level, bool challenge) {
  const std::filesystem::path path = ShippedPath(level, challenge);
  if (path.empty()) return std::nullopt;
  Engine::FileRead file = Engine::ReadRegularFile(path, Engine::DurableFile::kMaxBytes);
  // A level may ship without a ghost, so a missing file is not logged; other read errors are
  // thrown below to share the warning in the catch.
  if (file.status == Engine::FileRead::Status::Missing) return std::nullopt;
  try {
    if (!file.ok()) throw std::runtime_error(file.error);
    BestRide ride = Decode(file.bytes);
    if (!Belongs(ride, level, challenge)) throw std::runtime_error("a ride of another level");
    return ride;
  } catch (const std::runtime_error& e) {
    Engine::Debug::LogWarning("BestRides: the shipped ghost " + path.string() + " cannot be used: " + e.what());
    return std::nullopt;
  }
}

std::optional<BestRide> BestRides::Load(int level, bool challenge) {
  if (std::optional<BestRide> own = LoadOwn(level, challenge)) return own;
  return LoadShipped(level, challenge);
}

bool BestRides::Offer(const BestRide& ride) {
  const std::string file = FileName(ride.replay.level, ride.replay.challenge);
  if (file.empty()) return false;
  // Only the player's own ride is compared, so a first finish is kept even when slower than the
  // shipped ghost. A tie keeps the old ride: against a stored 42.0 s, 42.0 is turned down and 41.9
  // is saved. An own file that cannot be used counts as none.
  if (const std::optional<BestRide> own = LoadOwn(ride.replay.level, ride.replay.challenge))
    if (own->time() <= ride.time()) return false;
  BestRideBlock block{ride};
  try {
    PDataHelper::Save(block, file);
  } catch (const std::system_error& e) {
    // A failed write costs only this record: it is logged and reported as false, and the game goes
    // on.
    Engine::Debug::LogError(std::string("BestRides: cannot keep the best ride: ") + e.what());
    return false;
  }
  return true;
}

std::vector<uint8_t> BestRides::Encode(const BestRide& ride) {
  BestRideBlock block{ride};
  return PDataHelper::Encode(Engine::FieldVisitor::WriteRecord(block, {}));
}

// Damaged bytes and rejected fields both surface as std::runtime_error, so callers such as
// LoadShipped need a single catch.
BestRide BestRides::Decode(std::span<const uint8_t> bytes) {
  std::string error;
  std::optional<Engine::Json> document = PDataHelper::Decode(bytes, error);
  if (!document) throw std::runtime_error(error);
  BestRideBlock block;
  try {
    Engine::FieldVisitor::ReadRecord(*document, block, {});
  } catch (const Engine::LoadError& e) {
    throw std::runtime_error(e.what());
  }
  return std::move(block.ride);
}

}  // namespace Game
