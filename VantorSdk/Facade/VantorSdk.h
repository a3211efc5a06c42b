#pragma once
// The SDK facade the game calls: start-up and level-play reports.
// Seam: until the event-log client and the advert layer join the build, both
// calls do nothing; their signatures are the ones the game keeps.
#include <string>
#include <variant>
#include <vector>

namespace Vantor {

enum class GameLoggerLevelPlayState : int { PLAY = 0, WIN = 1, LOSE = 2 };

class VantorSdk {
 public:
  // A flat key, value, key, value… list.
  using KeyValues = std::vector<std::variant<std::string, int, float>>;

  VantorSdk() = delete;

  static void RuntimeInit();
  static void LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues);
};

}  // namespace Vantor
