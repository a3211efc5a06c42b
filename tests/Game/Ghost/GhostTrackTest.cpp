// The ghost track: poses kept every other step and after the last, played
// back between them, unwrapped angles that never turn the long way, and a
// stored form that reads back to the same poses and refuses what is no track.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Game/Ghost/GhostTrack.h"

namespace {

using Game::GhostPose;
using Game::GhostTrack;

constexpr float kPositionTolerance = 1.0f / 256.0f;
constexpr float kAngleTolerance = 0.1f;

// Two parts moving in a straight line: part 0 at (step, 2 * step), turning 7° a step; part 1 fixed at (-3, 0.5).
GhostTrack LineTrack(int steps) {
  GhostTrack track({"Frame", "WheelRear/Sprite"});
  for (int s = 0; s < steps; ++s) {
    const std::vector<GhostPose> poses = {{{float(s), 2.0f * s}, 7.0f * s}, {{-3.0f, 0.5f}, 0.0f}};
    track.Record(poses);
  }
  return track;
}

GhostPose At(const GhostTrack& track, double step, size_t part = 0) {
  std::vector<GhostPose> out(track.parts().size());
  track.PoseAt(step, out);
  return out[part];
}

Engine::Json Stored(GhostTrack& track) { return Engine::FieldVisitor::WriteRecord(track, {}); }

GhostTrack Read(const Engine::Json& document) {
  GhostTrack track;
  Engine::FieldVisitor::ReadRecord(document, track, {});
  return track;
}

TEST(GhostTrack, PlaysEveryStepBackWhateverTheCountAndHoldsAtTheEnds) {
  for (int steps : {1, 2, 3, 4, 5, 8, 101}) {
    SCOPED_TRACE("steps " + std::to_string(steps));
    const GhostTrack track = LineTrack(steps);
    EXPECT_EQ(track.steps(), steps);
    // Every step, kept or between kept ones, and half steps, lie on the line; the last step is exact.
    for (double s = 0.0; s <= steps - 1; s += 0.5) {
      const GhostPose pose = At(track, s);
      EXPECT_NEAR(pose.position.x, s, kPositionTolerance) << "step " << s;
      EXPECT_NEAR(pose.position.y, 2.0 * s, kPositionTolerance) << "step " << s;
      EXPECT_NEAR(pose.angle, 7.0 * s, kAngleTolerance) << "step " << s;
      EXPECT_NEAR(At(track, s, 1).position.x, -3.0f, kPositionTolerance);
    }
    EXPECT_NEAR(At(track, -10.0).position.x, 0.0f, kPositionTolerance);
    EXPECT_NEAR(At(track, steps + 50.0).position.x, steps - 1.0f, kPositionTolerance);
  }
}

TEST(GhostTrack, TurnsThroughTheShortWayAcrossTheHalfTurn) {
  // A wheel spinning 100° a step reads its angle in -180..180: it must keep turning, not swing back.
  GhostTrack track({"Wheel"});
  for (int s = 0; s < 9; ++s) {
    const float wrapped = std::remainder(100.0f * s, 360.0f);
    const std::vector<GhostPose> poses = {{{0, 0}, wrapped}};
    track.Record(poses);
  }
  for (double s = 0.0; s <= 8.0; s += 0.25)
    EXPECT_NEAR(std::remainder(At(track, s).angle - 100.0 * s, 360.0), 0.0, kAngleTolerance) << "step " << s;
}

TEST(GhostTrack, StoredFormReadsBackToTheSamePoses) {
  GhostTrack track = LineTrack(77);
  track.startStep = 12;
  track.finishTime = 21.5f;
  track.checkpointTimes = {6.25f, 14.0f};
  const GhostTrack back = Read(Stored(track));
  EXPECT_EQ(back.parts(), track.parts());
  EXPECT_EQ(back.steps(), 77);
  EXPECT_EQ(back.startStep, 12);
  EXPECT_EQ(back.finishTime, 21.5f);
  EXPECT_EQ(back.checkpointTimes, track.checkpointTimes);
  for (double s = 0.0; s <= 76.0; s += 0.5)
    for (size_t part = 0; part < 2; ++part) {
      EXPECT_EQ(At(back, s, part).position.x, At(track, s, part).position.x);
      EXPECT_EQ(At(back, s, part).angle, At(track, s, part).angle);
    }
}

TEST(GhostTrack, RefusesWhatIsNoTrack) {
  GhostTrack track = LineTrack(20);
  const Engine::Json good = Stored(track);
  GhostTrack shorter = LineTrack(10);
  const Engine::Json shorterPoses = Stored(shorter)["_poses"];
  struct Case {
    const char* what;
    void (*spoil)(Engine::Json&, const Engine::Json& shorterPoses);
  };
  const Case cases[] = {
      {"no parts", [](Engine::Json& j, const Engine::Json&) { j["_parts"] = Engine::Json::array(); }},
      {"an empty part name", [](Engine::Json& j, const Engine::Json&) { j["_parts"][0] = ""; }},
      {"no steps", [](Engine::Json& j, const Engine::Json&) { j["_steps"] = 0; }},
      {"more steps than poses", [](Engine::Json& j, const Engine::Json&) { j["_steps"] = 40; }},
      {"fewer steps than poses", [](Engine::Json& j, const Engine::Json&) { j["_steps"] = 10; }},
      {"poses of a shorter ride", [](Engine::Json& j, const Engine::Json& s) { j["_poses"] = s; }},
      {"poses that do not unpack",
       [](Engine::Json& j, const Engine::Json&) { j["_poses"] = Engine::Json::binary({1, 2, 3, 4, 5}); }},
      {"poses as a list", [](Engine::Json& j, const Engine::Json&) { j["_poses"] = Engine::Json::array({1, 2}); }},
      {"a start after the end", [](Engine::Json& j, const Engine::Json&) { j["_startStep"] = 21; }},
      {"a negative finish", [](Engine::Json& j, const Engine::Json&) { j["_finishTime"] = -1.0; }},
      {"a checkpoint time of no time", [](Engine::Json& j, const Engine::Json&) { j["_checkpointTimes"] = {1.0, -5.0}; }},
  };
  for (const Case& c : cases) {
    Engine::Json spoiled = good;
    c.spoil(spoiled, shorterPoses);
    EXPECT_THROW(Read(spoiled), Engine::LoadError) << c.what;
  }
  EXPECT_NO_THROW(Read(good));
}

}  // namespace
