#include "Engine/Platform/DurableFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/TempDataFolder.h"

namespace {

namespace DurableFile = Engine::DurableFile;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

class DurableFileTest : public ::testing::Test {
 protected:
  test::TempDataFolder folder_;
  std::filesystem::path file_ = folder_.root() / "sub" / "Block";
};

TEST_F(DurableFileTest, EachWriteKeepsThePreviousOneAsTheBackup) {
  DurableFile::Write(file_, Bytes("one"));
  EXPECT_EQ(Contents(file_), "one");
  EXPECT_FALSE(std::filesystem::exists(DurableFile::BackupOf(file_)));

  DurableFile::Write(file_, Bytes("two"));
  DurableFile::Write(file_, Bytes("three"));
  EXPECT_EQ(Contents(file_), "three");
  EXPECT_EQ(Contents(DurableFile::BackupOf(file_)), "two");
  EXPECT_FALSE(std::filesystem::exists(DurableFile::TemporaryOf(file_)));
}

TEST_F(DurableFileTest, AFailedWriteLeavesBothCopiesAlone) {
  DurableFile::Write(file_, Bytes("one"));
  DurableFile::Write(file_, Bytes("two"));
  // A folder where the temporary file should go makes the write fail.
  std::filesystem::create_directories(DurableFile::TemporaryOf(file_) / "blocker");
  EXPECT_THROW(DurableFile::Write(file_, Bytes("three")), std::system_error);
  EXPECT_EQ(Contents(file_), "two");
  EXPECT_EQ(Contents(DurableFile::BackupOf(file_)), "one");
}

TEST_F(DurableFileTest, ReadTellsMissingFromUnreadableAndTooLarge) {
  std::string error;
  EXPECT_FALSE(DurableFile::Read(file_, 100, error));
  EXPECT_EQ(error, "");

  DurableFile::Write(file_, Bytes(std::string(101, 'x')));
  EXPECT_FALSE(DurableFile::Read(file_, 100, error));
  EXPECT_NE(error.find("larger"), std::string::npos);

  auto bytes = DurableFile::Read(file_, 101, error);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), 101u);

  EXPECT_FALSE(DurableFile::Read(folder_.root(), 100, error));  // a folder
  EXPECT_NE(error, "");
}

TEST_F(DurableFileTest, SetAsideMovesTheFileOutOfTheWay) {
  DurableFile::Write(file_, Bytes("damaged"));
  std::string error;
  auto aside = DurableFile::SetAside(file_, error);
  ASSERT_FALSE(aside.empty()) << error;
  EXPECT_FALSE(std::filesystem::exists(file_));
  EXPECT_EQ(Contents(aside), "damaged");
  EXPECT_TRUE(aside.filename().string().starts_with("Block.damaged-"));
}

}  // namespace
