#pragma once
// The player's rides, each recorded from the moment its level is built, so
// that a ride (finished, or still going) can be kept as a replay: a best
// ride, a tester's bug report. One session follows every level the game
// scene builds; each new level starts a fresh recording.
//
// A player's ride is made replayable by seeding the engine's random source
// afresh when its level is built, with a seed the recording keeps: a
// headless replay starts its engine on that seed.
//
// The windowed game installs it for the player's own games; driven rides
// (a replay, the autopilot) keep their own session and seed.
#include "Game/Replay/RideSession.h"

namespace Game {

class RideRecorder {
 public:
  static void Install();
  static void Uninstall();
  static bool Installed();
  // The ride being recorded, or the last one if it has ended; null before
  // the first level is built.
  static const RideSession* Current();
};

}  // namespace Game
