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
};

// Parses argv; returns an exit code when the program should stop at once (--help, bad options).
std::optional<int> ParseOptions(int argc, char** argv, Options& out);
