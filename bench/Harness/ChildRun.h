#pragma once
// Runs the game executable as a child process, for figures that only a whole
// process shows: cold start and peak memory.
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct ChildResult {
  bool ok = false;          // started and exited with status 0
  std::string error;        // why not
  double wallSeconds = 0;   // from spawn to exit
  long maxRssKilobytes = 0; // the child's peak resident set
};

// The game executable: $FLIPRIDE, else "flipride" beside the build folder's
// bench/ folder this benchmark runs from. Empty when neither exists.
std::filesystem::path GameExecutable();

// Runs the game with `args` in a fresh data folder, output discarded.
ChildResult RunGame(const std::vector<std::string>& args);

}  // namespace bench
