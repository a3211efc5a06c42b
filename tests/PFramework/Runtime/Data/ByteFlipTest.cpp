// A save with any one byte changed is never loaded as if it were whole: the
// loader says so, keeps the changed file aside, and falls back to the backup,
// and the next save keeps that backup rather than the changed file.
#include <random>

#include "DataFixture.h"
#include "Engine/Platform/DurableFile.h"

namespace datatest {
namespace {

using PFramework::Runtime::PDataHelper;

using ByteFlipTest = DataFixture;

TEST_F(ByteFlipTest, EveryChangedByteIsCaughtAndTheBackupServes) {
  const std::filesystem::path main = FileOf(TestBlock::FileName());
  const std::filesystem::path backup = Engine::DurableFile::BackupOf(main);
  TestBlock block;
  block._ticks = 1;
  block._records[3] = Record{7, "seven"};
  block._flag.SetValue(false);
  PDataHelper::Save(block, TestBlock::FileName());
  block._ticks = 2;
  block._list.assign(5, Record{2, "two"});
  PDataHelper::Save(block, TestBlock::FileName());
  const std::vector<uint8_t> good = ReadFile(main), older = ReadFile(backup);

  std::mt19937 random(2024);
  for (int round = 0; round < 200; ++round) {
    std::vector<uint8_t> changed = good;
    const size_t at = std::uniform_int_distribution<size_t>(0, changed.size() - 1)(random);
    changed[at] = static_cast<uint8_t>(changed[at] ^ std::uniform_int_distribution<int>(1, 255)(random));
    SCOPED_TRACE("byte " + std::to_string(at) + " of round " + std::to_string(round));
    std::filesystem::remove_all(PDataHelper::RootPath());
    WriteFile(main, changed);
    WriteFile(backup, older);
    warnings_.clear();

    std::unique_ptr<TestBlock> loaded = PDataHelper::Load<TestBlock>(TestBlock::FileName());

    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->_ticks, 1) << "a changed file was taken for whole";
    EXPECT_EQ(loaded->_records.at(3)._b, "seven");
    EXPECT_FALSE(loaded->_flag.Value());
    ASSERT_FALSE(warnings_.empty());
    EXPECT_NE(warnings_[0].find("cannot be read"), std::string::npos) << warnings_[0];
    ASSERT_EQ(DamagedFiles().size(), 1u);
    EXPECT_EQ(ReadFile(DamagedFiles()[0]), changed);

    // Saving what was loaded keeps the older save as the backup, never the changed file.
    PDataHelper::Save(*loaded, TestBlock::FileName());
    EXPECT_EQ(ReadFile(backup), older);
  }
}

}  // namespace
}  // namespace datatest
