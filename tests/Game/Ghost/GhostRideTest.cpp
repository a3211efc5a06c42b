// Ghosts in the real game scene on the headless engine: a finished ride is
// kept as the level's best only when it is faster, survives a new engine,
// races as a ghost that ends where its replay ends without changing the
// player's ride by one bit, shows the checkpoint gap, stays away from a
// resumed run, and a damaged best-ride file is named and set aside while the
// shipped ghost races instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Platform/DurableFile.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Data/DataGame.h"
#include "Game/Ghost/BestRides.h"
#include "Game/Ghost/GhostParts.h"
#include "Game/Ghost/GhostRider.h"
#include "Game/Ghost/UIGhostGap.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Moto/Moto.h"
#include "Game/Replay/HeadlessRide.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/Replay/RideControls.h"
#include "Game/Replay/RideRecorder.h"
#include "Game/Replay/RideSession.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Data/PDataHelper.h"
#include "support/TempDataFolder.h"

namespace {

using Game::BestRide;
using Game::BestRides;
using Game::GhostPose;
using Game::Replay;

constexpr int kLevel = 2;  // a level with a checkpoint
constexpr float kPositionTolerance = 1.0f / 256.0f;
constexpr float kAngleTolerance = 0.1f;

Replay ShippedReplay(int level) {
  return Replay::Load(Engine::AssetDatabase::DefaultRoot() / "replays" /
                      ("Level" + std::string(level < 10 ? "0" : "") + std::to_string(level) + ".replay"));
}

struct RideEnd {
  Game::RideResult result;
  bool ghostRaced = false;
  std::vector<GhostPose> bike;   // the bike's sprites where the ride ended, in the bike's part order
  std::vector<GhostPose> ghost;  // the ghost's parts a second later, in the track's part order
  std::vector<GhostPose> ghostAtEnd;  // the ghost's parts as the ride ended
  std::vector<std::string> gapsShown;
};

class GhostRides : public ::testing::Test {
 protected:
  GhostRides() { Engine::Debug::messageLogged().Add(this, &GhostRides::OnLog); }
  ~GhostRides() override { Engine::Debug::messageLogged().Remove(this, &GhostRides::OnLog); }

  // Rides `replay` in an engine of its own over this test's data folder, as
  // a session that records (a player's ride is recorded so), with ghosts on
  // or off.
  RideEnd Ride(const Replay& replay, bool ghosts) {
    Engine::HeadlessHost host({{}, replay.seed});
    Game::RegisterGameTypes();
    const Game::RideSetup setup{replay.level, replay.challenge, replay.checkpoint, replay.seed};
    Game::RideSession session(setup, std::make_unique<Game::ReplayDriver>(replay), true);
    setup.Apply();
    Game::DataGame::SetSettingsGhost(ghosts);
    EXPECT_TRUE(host.LoadScene(Game::GameHelper::kGameScene));
    host.Step();
    RideEnd end;
    const Game::UIGhostGap* gap = host.Find<Game::UIGhostGap>();
    for (int frame = 0; frame < 60 * 200 && !session.ended(); ++frame) {
      host.Step();
      const std::optional<std::string> shown = gap ? gap->Shown() : std::nullopt;
      if (shown && (end.gapsShown.empty() || end.gapsShown.back() != *shown)) end.gapsShown.push_back(*shown);
    }
    EXPECT_TRUE(session.ended());
    end.result = *session.result();
    const Game::Moto* moto = host.Find<Game::Moto>();
    for (const Game::GhostPart& part : Game::GhostPartsOf(moto->transform()))
      end.bike.push_back(Game::GhostPoseOf(part.renderer->transform()));
    if (const Game::GhostRider* rider = host.Find<Game::GhostRider>(); rider && rider->racing())
      for (const auto& part : rider->parts()) end.ghostAtEnd.push_back(Game::GhostPoseOf(part.get()));
    // The best ride is kept in the frame after the finish; the ghost rides on to its own end.
    host.StepSeconds(1.0f);
    if (const Game::GhostRider* rider = host.Find<Game::GhostRider>(); rider && rider->racing()) {
      end.ghostRaced = true;
      for (const auto& part : rider->parts()) end.ghost.push_back(Game::GhostPoseOf(part.get()));
    }
    return end;
  }

  // Opens the catalogue (the level names) in an engine of its own for `use`.
  static void WithCatalogue(const std::function<void()>& use) {
    Engine::HeadlessHost host;
    Game::RegisterGameTypes();
    Game::RideSetup{}.Resolved();
    use();
  }

  std::filesystem::path OwnFile() const {
    std::string name;
    WithCatalogue([&] { name = BestRides::FileName(kLevel, false); });
    return data_.root() / PFramework::Runtime::PDataHelper::RootFolder / name;
  }

  void OnLog(Engine::LogType type, std::string_view message) {
    if (type == Engine::LogType::Warning) warnings_.emplace_back(message);
  }

  test::TempDataFolder data_;
  std::vector<std::string> warnings_;
};

void ExpectSamePoses(const std::vector<GhostPose>& a, const std::vector<GhostPose>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].position.x, b[i].position.x, kPositionTolerance) << "part " << i;
    EXPECT_NEAR(a[i].position.y, b[i].position.y, kPositionTolerance) << "part " << i;
    EXPECT_NEAR(std::remainder(a[i].angle - b[i].angle, 360.0f), 0.0f, kAngleTolerance) << "part " << i;
  }
}

TEST_F(GhostRides, AFinishIsKeptAndItsGhostEndsWhereItsReplayEndsWithoutTouchingTheRide) {
  const Replay replay = ShippedReplay(kLevel);
  const RideEnd first = Ride(replay, false);
  ASSERT_EQ(first.result.outcome, Game::RideOutcome::Finish);
  EXPECT_FALSE(first.ghostRaced);

  // Kept in the data folder: read back by a new engine, as after a restart.
  std::optional<BestRide> own;
  WithCatalogue([&] { own = BestRides::LoadOwn(kLevel, false); });
  ASSERT_TRUE(own);
  EXPECT_EQ(own->replay.hash, replay.hash);
  EXPECT_EQ(own->replay.Runs(), replay.Runs());
  EXPECT_NEAR(own->time(), first.result.time, 1e-4);
  ASSERT_EQ(own->track.checkpointTimes.size(), 1u);
  // The track's last pose is the bike's where the ride ended.
  std::vector<GhostPose> last(own->track.parts().size());
  own->track.PoseAt(own->track.steps() - 1, last);
  ExpectSamePoses(last, first.bike);

  // Raced again: the ghost ends there too, and the player's ride is the same to the bit.
  const RideEnd second = Ride(replay, true);
  EXPECT_TRUE(second.ghostRaced);
  EXPECT_EQ(second.result.hash, replay.hash);
  EXPECT_EQ(second.result.hash, first.result.hash);
  ExpectSamePoses(second.ghost, first.bike);
  // Racing its own ride, the ghost keeps level with the bike: drawn a step or two behind its last step.
  ASSERT_EQ(second.ghostAtEnd.size(), second.bike.size());
  for (size_t i = 0; i < second.bike.size(); ++i)
    EXPECT_LT((second.ghostAtEnd[i].position - second.bike[i].position).magnitude(), 0.75f) << "part " << i;
  // The same ride against itself: level at its checkpoint.
  EXPECT_EQ(second.gapsShown, std::vector<std::string>{"0.00"});
}

TEST_F(GhostRides, APlayersOwnFinishIsKeptWithTheRecordersReplay) {
  // The window records the player's rides (RideRecorder): here the player holds the throttle to the finish.
  Replay kept;
  {
    Engine::HeadlessHost host({{}, 5});
    Game::RegisterGameTypes();
    Game::RideRecorder::Install();
    Game::RideSetup{kLevel, false, 0, 1}.Apply();
    ASSERT_TRUE(host.LoadScene(Game::GameHelper::kGameScene));
    host.Step();
    Game::RideControls controls;
    ASSERT_TRUE(controls.Attach());
    for (int frame = 0; frame < 60 * 120 && !Game::RideRecorder::Current()->ended(); ++frame) {
      controls.Hold({.accelerate = true});
      host.Step();
    }
    host.Step();
    ASSERT_EQ(Game::RideRecorder::Current()->result()->outcome, Game::RideOutcome::Finish);
    kept = Game::RideRecorder::Current()->recording();
    Game::RideRecorder::Uninstall();
  }
  std::optional<BestRide> own;
  WithCatalogue([&] { own = BestRides::LoadOwn(kLevel, false); });
  ASSERT_TRUE(own);
  EXPECT_EQ(own->replay.Serialize(), kept.Serialize());
  // And it plays back headless to the state it ended in.
  Game::RideRequest request;
  request.replay = &own->replay;
  EXPECT_EQ(Game::RideHeadless(request).result.hash, own->replay.hash);
}

TEST_F(GhostRides, OnlyAFasterRideReplacesTheBest) {
  const Replay replay = ShippedReplay(kLevel);
  Ride(replay, false);
  WithCatalogue([&] {
    BestRide ride = *BestRides::LoadOwn(kLevel, false);
    const float best = ride.time();
    struct Offer {
      float time;
      bool kept;
    };
    for (const Offer& offer : {Offer{best + 1.0f, false}, Offer{best, false}, Offer{best - 0.5f, true},
                               Offer{best - 0.25f, false}, Offer{best - 2.0f, true}}) {
      ride.track.finishTime = offer.time;
      EXPECT_EQ(BestRides::Offer(ride), offer.kept) << "time " << offer.time;
    }
    EXPECT_FLOAT_EQ(BestRides::LoadOwn(kLevel, false)->time(), best - 2.0f);
  });
}

TEST_F(GhostRides, ADamagedBestRideIsSetAsideAndTheShippedGhostRaces) {
  const Replay replay = ShippedReplay(kLevel);
  Ride(replay, false);
  const std::filesystem::path file = OwnFile();
  ASSERT_TRUE(std::filesystem::exists(file));
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(std::filesystem::file_size(file) / 2));
    f.put('\x5a');
  }
  std::optional<BestRide> own, raced, shipped;
  WithCatalogue([&] {
    own = BestRides::LoadOwn(kLevel, false);
    raced = BestRides::Load(kLevel, false);
    shipped = BestRides::LoadShipped(kLevel, false);
  });
  EXPECT_FALSE(own);
  ASSERT_TRUE(raced);
  ASSERT_TRUE(shipped);
  EXPECT_EQ(raced->replay.Serialize(), shipped->replay.Serialize());
  bool named = false;
  for (const std::string& w : warnings_) named = named || w.find("best ride of Level02 cannot be read") != std::string::npos;
  EXPECT_TRUE(named) << "no warning names the damaged best ride";
  // Kept for recovery by hand, never overwritten.
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    setAside = setAside || entry.path().filename().string().starts_with(file.filename().string() + ".damaged-");
  EXPECT_TRUE(setAside);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(GhostRides, NoGhostOnAResumedRunOrWhenSwitchedOff) {
  const Replay fromStart = ShippedReplay(kLevel);
  EXPECT_FALSE(Ride(fromStart, false).ghostRaced);
  // A run resumed at its checkpoint (as a revive does): its timing no longer compares.
  Replay resumed = fromStart;
  resumed.checkpoint = 1;
  EXPECT_FALSE(Ride(resumed, true).ghostRaced);
}

}  // namespace
