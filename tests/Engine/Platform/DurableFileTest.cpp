/*
 * Exercises replacing a file on disk while keeping the last good copy beside it. A write takes the
 * new bytes and a check for wholeness: a current file that passes becomes the backup, and one that
 * fails is moved to a "damaged" name instead. The tests write, tamper with the folder between
 * writes, then read back the file, its backup and whatever else is left there.
 */
#include "Engine/Platform/DurableFile.h"

#include <gtest/gtest.h>
#include <fstream>
#include <iterator>

#include "support/FullDisk.h"
#include "support/TempDataFolder.h"

namespace {

namespace DurableFile = Engine::DurableFile;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as an empty string, so a missing file fails a content check
  // rather than throwing.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::span<const uint8_t> Bytes(const std::string& s) {
  // The span only views the string, which must stay alive while the span is in use.
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Stands in for a decoder: a write is whole when it starts with "good".
bool StartsGood(std::span<const uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end()).starts_with("good");
}

class DurableFileTest : public ::testing::Test {
 protected:
  void Write(const std::string& text) { DurableFile::Write(file_, Bytes(text), StartsGood); }

  // Entries of the file's folder other than the file, its backup and damaged copies.
  std::vector<std::string> Strays() const {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(file_.parent_path())) {
      const std::string name = e.path().filename().string();
      if (name != "Block" && name != "Block.bak" && !name.starts_with("Block.damaged-")) found.push_back(name);
    }
    return found;
  }

  test::TempDataFolder folder_;
  // Uses folder_, so it must be declared after it. Nothing here creates "sub", so the first write
  // has to.
  std::filesystem::path file_ = folder_.root() / "sub" / "Block";
};

TEST_F(DurableFileTest, EachWriteKeepsThePreviousOneAsTheBackup) {
  Write("good one");
  EXPECT_EQ(Contents(file_), "good one");
  EXPECT_FALSE(std::filesystem::exists(DurableFile::BackupOf(file_)));

  Write("good two");
  Write("good three");
  EXPECT_EQ(Contents(file_), "good three");
  // Only one earlier version is kept: the third write replaced "good one" with "good two".
  EXPECT_EQ(Contents(DurableFile::BackupOf(file_)), "good two");
  EXPECT_TRUE(Strays().empty());
  // Only the owner may read a save.
  EXPECT_EQ(std::filesystem::status(file_).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(DurableFileTest, AFailedWriteLeavesBothCopiesAlone) {
  Write("good one");
  Write("good two");
  {
    // The inner scope ends this before the folder is read back. The text is 27 bytes, over the 16
    // given here, while the earlier ones were 8.
    test::FullDisk full(16);
    EXPECT_THROW(Write("good three, which is longer"), std::system_error);
  }

  EXPECT_EQ(Contents(file_), "good two");
  // Had the backup been replaced before the new bytes were fully written, this would already read
  // "good two".
  EXPECT_EQ(Contents(DurableFile::BackupOf(file_)), "good one");
  EXPECT_TRUE(Strays().empty());
}

TEST_F(DurableFileTest, ADamagedFileNeverPushesOutTheGoodBackup) {
  Write("good one");
  Write("good two");
  // Written directly, past DurableFile, with text that StartsGood rejects. The unnamed stream
  // closes at the end of the statement, so the bytes are on file before the next write looks.
  std::ofstream(file_, std::ios::binary | std::ios::trunc) << "bit rot";

  Write("good three");

  EXPECT_EQ(Contents(file_), "good three");
  // Turning the damaged file into the backup would have destroyed the last good copy.
  EXPECT_EQ(Contents(DurableFile::BackupOf(file_)), "good one");
  std::vector<std::filesystem::path> damaged;
  for (const auto& e : std::filesystem::directory_iterator(file_.parent_path()))
    if (e.path().filename().string().starts_with("Block.damaged-")) damaged.push_back(e.path());
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(Contents(damaged[0]), "bit rot");
}

TEST_F(DurableFileTest, NothingPlantedBesideTheFileIsWrittenThrough) {
  Write("good one");
  const std::filesystem::path victim = folder_.root() / "victim";
  std::ofstream(victim) << "precious";
  // Links under every name a write of old used, and a left-over temporary file.
  std::filesystem::create_symlink(victim, file_.string() + ".tmp");
  // Opening this name for writing would follow the link and overwrite the victim.
  std::filesystem::create_symlink(victim, file_.string() + ".tmp-0000000000000000");
  std::ofstream(file_.string() + ".tmp-1111111111111111") << "left over by a kill";

  Write("good two");
  Write("good three");

  EXPECT_EQ(Contents(victim), "precious");
  EXPECT_EQ(Contents(file_), "good three");
  // The left-overs of earlier writes are cleared; the unrelated link stays.
  EXPECT_EQ(Strays(), std::vector<std::string>{"Block.tmp"});
}

TEST_F(DurableFileTest, StrayFoldersUnderTheBackupOrTemporaryNamesDoNotStopSaves) {
  Write("good one");
  // A file cannot be renamed over a folder, and a folder with something inside cannot be removed
  // by a plain remove, so the backup step has to clear this name another way.
  std::filesystem::create_directories(DurableFile::BackupOf(file_) / "inside");
  std::filesystem::create_directories(file_.string() + ".tmp");

  Write("good two");
  Write("good three");

  EXPECT_EQ(Contents(file_), "good three");
  EXPECT_EQ(Contents(DurableFile::BackupOf(file_)), "good two");
}

TEST_F(DurableFileTest, AFolderInPlaceOfTheFileIsSetAside) {
  // Not empty, so it has to be moved away whole before a file can take its name.
  std::filesystem::create_directories(file_ / "inside");
  Write("good one");
  EXPECT_EQ(Contents(file_), "good one");
}

TEST_F(DurableFileTest, SetAsideMovesTheFileOutOfTheWay) {
  // This text would pass StartsGood, but SetAside takes no check and moves the file whatever it
  // holds.
  Write("good but damaged");
  std::string error;
  auto aside = DurableFile::SetAside(file_, error);
  // An empty path means the move failed, with the reason in error.
  ASSERT_FALSE(aside.empty()) << error;
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(Contents(aside), "good but damaged");
  EXPECT_TRUE(aside.filename().string().starts_with("Block.damaged-"));
}

}  // namespace
