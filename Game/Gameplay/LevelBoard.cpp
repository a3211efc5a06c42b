/*
 * Turns a level index into a board number and sends the finish time under that board's key.
 */
#include "Game/Gameplay/LevelBoard.h"

#include "VantorSdk/Facade/VantorSdk.h"

namespace Game {

int32_t LevelBoard::BoardId(int levelIndex, bool challenge) {
  // Index 0 gives board 1, or 1001 in the challenge list.
  return (challenge ? CHALLENGE_BOARDS : 0) + levelIndex + 1;
}

void LevelBoard::SubmitTime(int levelIndex, bool challenge, float seconds) {
  Vantor::VantorSdk::UpdateUserInfo({TimeKey(BoardId(levelIndex, challenge)), seconds});
}

}  // namespace Game
