#pragma once
// The outcome of the last won run, shared by the game scene and the menu
// scene for the whole process. A run lost in a crash changes only FinishTime.
namespace Game {

struct GameResult {
  GameResult() = delete;

  static inline int StarCount = 0;         // 0..3
  static inline float FinishTime = 0.0f;   // seconds, written by the level timer
  static inline bool IsBestTime = false;   // beat the stored best (never on a first finish)
  static inline int CoinReward = 0;        // stars × the reward per star
  static inline bool AdShowed = false;     // the level end tried an interstitial
  static inline bool Available = false;    // a result the menu has not shown yet
};

}  // namespace Game
