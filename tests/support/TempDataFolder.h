#pragma once
// Points the app's data folder at a fresh temporary folder for one test and
// puts everything back afterwards.
#include <filesystem>
#include <random>
#include <string>

#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/Preferences.h"

namespace test {

class TempDataFolder {
 public:
  TempDataFolder() {
    std::random_device rd;
    root_ = std::filesystem::temp_directory_path() / ("flipride-data-" + std::to_string(rd()));
    std::filesystem::create_directories(root_);
    Engine::DataFolder::SetPath(root_);
  }
  ~TempDataFolder() {
    Engine::Preferences::Close();
    Engine::DataFolder::SetPath({});
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace test
