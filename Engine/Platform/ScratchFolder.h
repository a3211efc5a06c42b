#pragma once
// A fresh private folder for one run (mkdtemp: a new, unguessable name,
// readable by the owner only), deleted with everything in it when the object
// goes. Headless runs keep their saves here, out of the player's.
#include <filesystem>

namespace Engine {

class ScratchFolder {
 public:
  // Throws std::system_error when no folder can be made.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace Engine
