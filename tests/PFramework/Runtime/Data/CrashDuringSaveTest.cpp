// A process killed at any moment of a save leaves a block file that loads as
// either the previous or the new save: never damaged, never empty.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "Engine/Core/Debug.h"
#include "TestBlock.h"
#include "support/TempDataFolder.h"

namespace datatest {
namespace {

using PFramework::Runtime::PDataHelper;

// Every save n holds n in each of its records, with n % 97 + 200 of them,
// so a block mixing two saves or cut short cannot pass Check().
void Fill(TestBlock& block, int64_t n) {
  block._ticks = n;
  block._list.assign(static_cast<size_t>(n % 97 + 200), Record{static_cast<int>(n), std::string(40, 'r')});
  block._records.clear();
  for (int i = 0; i < 50; ++i) block._records[i] = Record{static_cast<int>(n), std::to_string(n)};
}

::testing::AssertionResult Check(const TestBlock& block) {
  const int64_t n = block._ticks;
  if (block._list.size() != static_cast<size_t>(n % 97 + 200))
    return ::testing::AssertionFailure() << "save " << n << " has " << block._list.size() << " list items";
  for (const Record& r : block._list)
    if (r._a != n) return ::testing::AssertionFailure() << "save " << n << " holds a list item of save " << r._a;
  if (block._records.size() != 50) return ::testing::AssertionFailure() << "save " << n << " lost records";
  for (const auto& [key, r] : block._records)
    if (r._a != n || r._b != std::to_string(n))
      return ::testing::AssertionFailure() << "save " << n << " holds a record of save " << r._a;
  return ::testing::AssertionSuccess();
}

// The child: continue from what is on disk and save as fast as it can until killed.
[[noreturn]] void SaveForever() {
  Engine::Debug::set_printLevel(Engine::LogType::Error);
  std::unique_ptr<TestBlock> loaded = PDataHelper::Load<TestBlock>(TestBlock::FileName());
  int64_t n = loaded ? loaded->_ticks : 0;
  TestBlock block;
  for (;;) {
    Fill(block, ++n);
    try {
      PDataHelper::Save(block, TestBlock::FileName());
    } catch (...) {
      _exit(2);
    }
  }
}

TEST(CrashDuringSaveTest, EveryReloadFindsTheOldOrTheNewSave) {
  test::TempDataFolder folder;
  TestBlock first;
  Fill(first, 1);
  PDataHelper::Save(first, TestBlock::FileName());

  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(0, 30000);
  int64_t lastSeen = 1;
  // Two hundred kills, each at a random moment of a stream of saves.
  for (int rounds = 0; rounds < 200; ++rounds) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever();
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own: " << status;

    std::unique_ptr<TestBlock> block = PDataHelper::Load<TestBlock>(TestBlock::FileName());
    ASSERT_NE(block, nullptr) << "round " << rounds << ": nothing could be loaded";
    ASSERT_TRUE(Check(*block)) << "round " << rounds;
    // At worst the save the kill interrupted is lost, never one already complete.
    ASSERT_GE(block->_ticks, lastSeen) << "round " << rounds;
    lastSeen = block->_ticks;
  }
  for (const auto& entry : std::filesystem::directory_iterator(PDataHelper::RootPath()))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
  EXPECT_GT(lastSeen, 1);  // the children did get saves through
}

}  // namespace
}  // namespace datatest
