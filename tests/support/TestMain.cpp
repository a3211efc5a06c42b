// Every test process gets a data folder of its own, so tests never touch a
// player's saves and parallel test processes never share files.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "Engine/Platform/DataFolder.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::random_device rd;
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("flipride-data-" + std::to_string(rd()) + std::to_string(rd()));
  Engine::DataFolder::SetPath(folder);
  int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  return result;
}
