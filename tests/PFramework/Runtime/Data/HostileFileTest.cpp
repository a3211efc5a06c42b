// Damaged and hostile block files: the loader falls back (backup, else a fresh
// block), says so in the log, keeps the bad file aside, and never crashes.
#include "DataFixture.h"
#include "Engine/Platform/DurableFile.h"

namespace datatest {
namespace {

using Engine::Json;
using PFramework::Runtime::PDataHelper;

using Bytes = std::vector<uint8_t>;

Bytes Cat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
Bytes Repeat(uint8_t byte, size_t n) { return Bytes(n, byte); }

Bytes GoodFile() {
  Json j = {{"_ticks", 12}, {"_records", {{"1", {{"_a", 5}, {"_b", "five"}}}}}, {"_list", Json::array({{{"_a", 1}}})}};
  return Json::to_cbor(j);
}

struct Case {
  const char* name;
  Bytes bytes;
};

std::vector<Case> HostileFiles() {
  Bytes good = GoodFile();
  return {
      {"empty", {}},
      {"not CBOR", {'h', 'e', 'l', 'l', 'o'}},
      {"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
      {"trailing bytes", Cat(good, {0x00})},
      {"not an object", Json::to_cbor(Json::array({1, 2}))},
      {"wrong type of field", Json::to_cbor(Json{{"_ticks", "yesterday"}})},
      {"wrong type in a list", Json::to_cbor(Json{{"_list", Json::array({7})}})},
      {"map key not a number", Json::to_cbor(Json{{"_records", {{"one", {{"_a", 1}}}}}})},
      {"number out of range", Json::to_cbor(Json{{"_records", {{"1", {{"_a", 1ll << 40}}}}}})},
      {"record field of wrong type", Json::to_cbor(Json{{"_list", Json::array({{{"_b", 3}}})}})},
      {"huge array length", Cat({0xa1, 0x65, '_', 'l', 'i', 's', 't', 0x9b}, Cat({0x3f}, Repeat(0xff, 7)))},
      {"huge map length", Cat({0xbb, 0x3f}, Repeat(0xff, 7))},
      {"huge text length", Cat({0xa1, 0x62, '_', 'b', 0x7b, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00}, {'a'})},
      {"deep nesting", Cat(Repeat(0x81, 200000), {0xf6})},
      {"deep nesting in a field", Cat(Cat({0xa1, 0x65, '_', 'l', 'i', 's', 't'}, Repeat(0x9f, 100000)), {0xff})},
      {"tagged value", {0xc1, 0x1a, 0x00, 0x00, 0x00, 0x01}},
      {"nested indefinite byte strings", Cat({0xa1, 0x62, '_', 'b'}, Repeat(0x5f, 200000))},
      {"nested indefinite text strings", Cat({0xa1, 0x62, '_', 'b'}, Repeat(0x7f, 200000))},
      {"one indefinite text string", {0xa1, 0x62, '_', 'b', 0x7f, 0x61, 'a', 0xff}},
      {"larger than the limit", Json::to_cbor(Json{{"_b", std::string(PDataHelper::kMaxFileBytes, 'x')}})},
  };
}

class HostileFileTest : public DataFixture {
 protected:
  const std::filesystem::path main_ = FileOf(TestBlock::FileName());
};

TEST_F(HostileFileTest, ABadFileGivesAFreshBlockAndIsKeptAside) {
  for (const Case& c : HostileFiles()) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(PDataHelper::RootPath());
    warnings_.clear();
    WriteFile(main_, c.bytes);

    EXPECT_EQ(PDataHelper::Load<TestBlock>(TestBlock::FileName()), nullptr);

    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("cannot be read"), std::string::npos) << warnings_[0];
    EXPECT_FALSE(std::filesystem::exists(main_));
    auto aside = DamagedFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.bytes);
  }
}

TEST_F(HostileFileTest, ABadFileFallsBackToTheBackup) {
  for (const Case& c : HostileFiles()) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(PDataHelper::RootPath());
    warnings_.clear();
    WriteFile(main_, c.bytes);
    WriteFile(Engine::DurableFile::BackupOf(main_), GoodFile());

    auto block = PDataHelper::Load<TestBlock>(TestBlock::FileName());

    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->_ticks, 12);
    EXPECT_EQ(block->_records.at(1)._b, "five");
    ASSERT_EQ(warnings_.size(), 2u);  // the bad file, then the fallback
    EXPECT_NE(warnings_[1].find("from its backup"), std::string::npos);
  }
}

TEST_F(HostileFileTest, SavingAfterAFallbackNeverDestroysWhatWasKept) {
  WriteFile(main_, {'x'});
  WriteFile(Engine::DurableFile::BackupOf(main_), {'y'});

  TestBlock& block = TestBlock::Instance();  // both bad: fresh
  EXPECT_EQ(block._ticks, 0);
  block._ticks = 99;
  TestBlock::Save();
  TestBlock::Save();

  EXPECT_EQ(DamagedFiles().size(), 2u);
  TestBlock::Unload();
  EXPECT_EQ(TestBlock::Instance()._ticks, 99);
}

TEST_F(HostileFileTest, AMissingMainFileLoadsTheBackupSilentlyEnough) {
  // A save killed between its two renames leaves only the backup.
  WriteFile(Engine::DurableFile::BackupOf(main_), GoodFile());
  EXPECT_EQ(TestBlock::Instance()._ticks, 12);
  EXPECT_TRUE(DamagedFiles().empty());
}

}  // namespace
}  // namespace datatest
