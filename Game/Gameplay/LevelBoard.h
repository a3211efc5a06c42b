#pragma once
// Where a level's best times live on the leaderboard server: one board per
// level (its number for the main levels, 1000 plus it for the challenge's),
// fed by the "board_N" property holding a finish time in seconds. Nothing is
// sent when no leaderboard server is configured.
#include <cstdint>
#include <string>

namespace Game {

class LevelBoard {
 public:
  LevelBoard() = delete;

  static constexpr int32_t CHALLENGE_BOARDS = 1000;

  static int32_t BoardId(int levelIndex, bool challenge);
  static std::string TimeKey(int32_t boardId) { return "board_" + std::to_string(boardId); }
  // Sends a finished run's time; the server keeps the player's best.
  static void SubmitTime(int levelIndex, bool challenge, float seconds);
};

}  // namespace Game
