#pragma once
// The command line of the game.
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
  std::filesystem::path screenshot;  // write the frame at `at` seconds of game time to this PNG
  float at = 0.0f;
  int width = 1280;  // the window's first size; the headless frame's size
  int height = 720;
};

// Parses argv; returns an exit code when the program should stop at once (--help, bad options).
std::optional<int> ParseOptions(int argc, char** argv, Options& out);
