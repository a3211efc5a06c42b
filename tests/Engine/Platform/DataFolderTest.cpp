/*
 * Checks how the data folder is chosen, created and locked. Environment cases change variables for
 * one scope at a time, while the override is static state that outlives a test unless it is reset.
 * The lock tests work in a temporary folder and play the rival process by opening the lock file
 * separately.
 */
#include "Engine/Platform/DataFolder.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "support/TempDataFolder.h"

namespace {

using Engine::DataFolder;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied at once, because the setenv or unsetenv below may invalidate the pointer getenv
    // returned.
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
  // Only the pointer is kept, so the name must outlive this object; string literals do.
  const char* name_;
  // Empty when the variable was not set at all, which the destructor restores differently from a
  // variable set to "".
  std::optional<std::string> old_;
};

TEST(DataFolderTest, DefaultFollowsTheEnvironment) {
  // An absolute XDG_DATA_HOME is used as it is; unset, empty or relative, it gives way to
  // .local/share under HOME.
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
  // Removing the parent leaves two missing levels, so setting the path has to create both.
  std::filesystem::remove_all(folder.parent_path());
  DataFolder::SetPath(folder);
  EXPECT_EQ(DataFolder::Path(), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // An empty path drops the override; otherwise later tests in this process would still see it.
  DataFolder::SetPath({});
  EXPECT_EQ(DataFolder::Path(), DataFolder::Default());
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace

namespace {

TEST(DataFolderLockTest, ASecondHolderIsToldTheFolderIsInUse) {
  test::TempDataFolder folder;
  // Another process's lock, as far as flock can tell: a lock on another open of the file.
  const std::filesystem::path file = folder.root() / DataFolder::kLockFile;
  const int other = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  // LOCK_NB makes a conflict fail at once instead of waiting.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);

  std::string error;
  EXPECT_EQ(DataFolder::Lock(error), DataFolder::LockResult::InUse);
  EXPECT_NE(error.find("another copy of the game is using"), std::string::npos) << error;

  ::close(other);  // the other copy ends
  // Closing the descriptor released its lock, so the same call now succeeds: an earlier refusal
  // must not prevent a retry.
  EXPECT_EQ(DataFolder::Lock(error), DataFolder::LockResult::Taken);
  // Now ours: a further lock by anyone else fails.
  const int late = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  EXPECT_NE(::flock(late, LOCK_EX | LOCK_NB), 0);
  ::close(late);
}

TEST(DataFolderLockTest, AFolderThatCannotBeMadeIsUnusable) {
  test::TempDataFolder folder;
  // A regular file where a parent folder is needed makes creation fail even for root, which
  // permission bits would not stop.
  std::ofstream(folder.root() / "file") << "in the way";
  DataFolder::SetPath(folder.root() / "file" / "data");
  std::string error;
  EXPECT_EQ(DataFolder::Lock(error), DataFolder::LockResult::Unusable);
  EXPECT_FALSE(error.empty());
}

}  // namespace
