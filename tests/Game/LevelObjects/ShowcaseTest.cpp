// Every object template on a small stretch of ground with the bike riding
// through; with FLIP_SCREENSHOTS set, the frames are kept for a look.
#include "LevelObjectWorld.h"

namespace levelobjects {
namespace {

class Showcase : public LevelObjectWorld {};

TEST_F(Showcase, Hazards) {
  Ground();
  Bike({-3, 0, 0});
  Place("Saw", {2, -0.42f, 0});
  Place("TNT", {6, -0.42f, 0});
  Place("BallFalling", {12, -0.42f, 0});
  Place("Fan", {16, -0.42f, 0});
  Place("SawLauncher", {21, -0.42f, 0});
  Seconds(0.5f);
  Shot("hazards-0", {9, 2.5f}, 6.0f);
  Ride(1.0f);
  Shot("hazards-1", {9, 2.5f}, 6.0f);
  Ride(0.6f, 0.0f);
  Shot("hazards-2", {9, 2.5f}, 6.0f);
}

}  // namespace
}  // namespace levelobjects
