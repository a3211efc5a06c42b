#pragma once
// A tester's bug report, written into the data folder as
//   bug-reports/<UTC date-time>/ride.replay   the ride's controls from its
//                                             level's start, ending where
//                                             the ride is
//   bug-reports/<UTC date-time>/report.txt    the build, the level and the
//                                             end state, then the log tail
// `flipride --headless --replay .../ride.replay` rides it again headless
// and ends in the state the report names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Game/Replay/Replay.h"

namespace Game {

class BugReport {
 public:
  struct Written {
    std::filesystem::path folder, replay, report;
  };
  // Null with the reason in `error` when a file cannot be written.
  static std::optional<Written> Write(const Replay& ride, std::string_view logTail, std::string& error);
  // The report's text without the folder: what report.txt holds.
  static std::string Text(const Replay& ride, std::string_view logTail);
};

}  // namespace Game
