#include "Engine/Platform/QuitSignals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignalsTest, ASignalOnlyRaisesTheFlag) {
  Engine::InstallQuitSignalHandlers();
  EXPECT_FALSE(Engine::QuitSignalReceived());
  ASSERT_EQ(std::raise(SIGTERM), 0);  // the process lives on
  EXPECT_TRUE(Engine::QuitSignalReceived());
  // The next one would end the process: leave the default in place for the rest of the run.
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace
