#pragma once
// How many checkpoints of the current level this attempt has reached: the
// persisted count the game data keeps. Read here until the saved game data
// joins the build; then these two calls forward to it.
namespace Game {

struct CheckpointProgress {
  static int LevelCheckpointIndex() { return s_levelCheckpointIndex; }
  static void SetLevelCheckpointIndex(int value) { s_levelCheckpointIndex = value; }

 private:
  static inline int s_levelCheckpointIndex = 0;
};

}  // namespace Game
