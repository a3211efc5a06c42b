#pragma once
// The app's persistent data folder: saves and preferences live here.
// Chosen once at start-up (--data-dir), else $XDG_DATA_HOME/flipride, else
// ~/.local/share/flipride.
#include <filesystem>
#include <string>

namespace Engine {

class DataFolder {
 public:
  // The folder in use; created on first call when it does not exist yet.
  static const std::filesystem::path& Path();
  // Overrides the folder (empty: back to the default). Tests point it at a temporary folder.
  static void SetPath(std::filesystem::path folder);
  // The folder the environment names, without any override.
  static std::filesystem::path Default();
  // Grows on each SetPath, so holders of open files notice a move.
  static unsigned generation();

  // Takes the folder for this process alone: an advisory lock on its lock
  // file, held until the process ends or SetPath moves away. Two copies of
  // the game writing one folder would lose each other's progress.
  enum class LockResult { Taken, InUse, Unusable };
  // `error` says why when not Taken.
  static LockResult Lock(std::string& error);
  static constexpr const char* kLockFile = ".lock";
};

}  // namespace Engine
