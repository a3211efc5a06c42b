#pragma once
// The command line of the game: the options' table is in Options.cpp, one
// entry each; CommandLine reads it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Options {
  bool headless = false;
  std::optional<int> frames;  // stop after this many frames
  uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: the XDG data folder
  std::filesystem::path assets;   // empty: the build's asset folder
  int scene = 0;
  std::string screen;  // a named screen to open after start-up (Game/UI/ScreenRegistry.h)
  std::filesystem::path screenshot;  // write the frame at `at` seconds of game time to this PNG
  float at = 0.0f;
  int width = 1280;  // the window's first size; the headless frame's size
  int height = 720;
  std::filesystem::path sdkConfig;  // the SDK's settings for this run (service addresses, tokens)
  std::optional<float> soak;  // ride at random for this many simulated seconds (Soak.h)
  bool reportFirstFrame = false;  // print when the window showed its first frame (start-up timing)

  // One ride of the game scene (Ride.h).
  std::optional<int> level;           // start the game scene on this level
  bool challenge = false;             // ... of the challenge list
  int checkpoint = 0;                 // resume with this many checkpoints reached
  std::filesystem::path record;       // save the ride's controls to this file
  std::filesystem::path replay;       // play this recorded ride back
  bool autopilot = false;             // the bot rides
  int attempts = 1;                   // autopilot seeds to try, headless, until one finishes
  bool resultJson = false;            // print the ride's result as one JSON line
  bool verbose = false;               // print the log's progress lines, not only its warnings and errors
  float timeLimit = 180.0f;           // seconds of game time before the ride counts as a timeout

  bool ride() const { return level || autopilot || resultJson || checkpoint > 0 || !record.empty() || !replay.empty(); }
};

// Parses argv; returns an exit code when the program should stop at once
// (--help; a wrong command line, which is reported on stderr).
std::optional<int> ParseOptions(int argc, char** argv, Options& out);
// Reports a wrong command line found later (a level the build does not have)
// and returns the exit code for it.
int UsageError(const std::string& message);
