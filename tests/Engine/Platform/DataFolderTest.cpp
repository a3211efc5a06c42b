#include "Engine/Platform/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

using Engine::DataFolder;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultFollowsTheEnvironment) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  } cases[] = {
      {"/data/xdg", "/home/rider", "/data/xdg/flipride"},
      {nullptr, "/home/rider", "/home/rider/.local/share/flipride"},
      {"", "/home/rider", "/home/rider/.local/share/flipride"},
      {"relative/path", "/home/rider", "/home/rider/.local/share/flipride"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(DataFolder::Default(), std::filesystem::path(c.expected));
  }
}

TEST(DataFolderTest, AnOverrideWinsAndIsCreated) {
  auto folder = std::filesystem::temp_directory_path() / "flipride-folder-test" / "nested";
  std::filesystem::remove_all(folder.parent_path());
  DataFolder::SetPath(folder);
  EXPECT_EQ(DataFolder::Path(), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  DataFolder::SetPath({});
  EXPECT_EQ(DataFolder::Path(), DataFolder::Default());
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
