/*
 * Checks that a bounded file read accepts regular files only, and that its three outcomes stay
 * apart: bytes when it succeeds, a separate status for a missing file, and a refusal that explains
 * itself. One table of paths in a temporary folder runs through the same call.
 */
#include "Engine/Platform/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "support/TempDataFolder.h"

namespace {

using Engine::FileRead;
using Status = FileRead::Status;

TEST(RegularFileTest, OnlyARegularFileWithinTheBoundIsRead) {
  test::TempDataFolder folder;
  const std::filesystem::path root = folder.root();
  // Exactly 12 bytes, so the cases with limits of 12 and 11 pin the bound as inclusive.
  std::ofstream(root / "file") << "twelve bytes";
  std::filesystem::create_directory(root / "folder");
  ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(root / "file", root / "link");

  struct Case {
    const char* name;
    std::filesystem::path path;
    size_t maxBytes;
    bool followLinks;
    Status expected;
  } cases[] = {
      {"a regular file", root / "file", 12, true, Status::Ok},
      {"a missing file", root / "none", 12, true, Status::Missing},
      {"one byte too many", root / "file", 11, true, Status::Refused},
      {"a folder", root / "folder", 12, true, Status::Refused},
      // Would block for ever waiting for a writer if it were opened the ordinary way.
      {"a named pipe", root / "fifo", 12, true, Status::Refused},
      {"an endless device", "/dev/zero", 1 << 20, true, Status::Refused},
      {"a link, followed", root / "link", 12, true, Status::Ok},
      {"a link, not followed", root / "link", 12, false, Status::Refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileRead read = Engine::ReadRegularFile(c.path, c.maxBytes, c.followLinks);
    // Checked before the bytes; on a mismatch the reader's own error text is printed.
    EXPECT_EQ(read.status, c.expected) << read.error;
    if (c.expected == Status::Ok) {
      EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), "twelve bytes");
    } else if (c.expected == Status::Refused) {
      // A missing file is not held to this, since its status already says everything.
      EXPECT_FALSE(read.error.empty());
    }
  }
}

}  // namespace
