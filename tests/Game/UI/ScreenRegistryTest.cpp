// Every registered screen opens in the real headless engine without an error,
// in the scene it names.
#include <cctype>

#include "Engine/Core/SceneManager.h"
#include "Game/UI/ScreenRegistry.h"
#include "MenuFixture.h"

namespace menu {
namespace {

using Game::ScreenRegistry;

// Add never rejects a name already taken, so after the second call Find gives scene 2, and an
// unknown name gives null.
TEST(ScreenRegistry, ALaterScreenOfTheSameNameReplacesTheFirst) {
  ScreenRegistry::Add("test-screen", 1, "first");
  ScreenRegistry::Add("test-screen", 2, "second");
  const auto* screen = ScreenRegistry::Find("test-screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->scene, 2);
  EXPECT_EQ(ScreenRegistry::Find("no-such-screen"), nullptr);
}

struct Screens : MenuFixture, ::testing::WithParamInterface<std::string> {};

TEST_P(Screens, OpensWithoutAnError) {
  const auto* screen = ScreenRegistry::Find(GetParam());
  ASSERT_NE(screen, nullptr);
  ErrorLog log;
  ASSERT_TRUE(host_.LoadScene(screen->scene));
  host_.Step();
  // A screen may be registered with a scene alone, in which case open is empty and must not be
  // called.
  if (screen->open) screen->open();
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), screen->scene) << "the screen stays in its scene";
  // The message is only built when the check fails, so front() is not reached on an empty list.
  EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

std::vector<std::string> RegisteredNames() {
  Game::RegisterGameScreens();
  std::vector<std::string> names;
  for (const auto& s : ScreenRegistry::All()) names.push_back(s.name);
  return names;
}

// gtest collects these names before a test body runs, so "test-screen" from the first test is not
// among them.
INSTANTIATE_TEST_SUITE_P(Registered, Screens, ::testing::ValuesIn(RegisteredNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;  // "shop:2" names test shop_2
                           // gtest accepts only letters, digits and underscores here, and the
                           // results must stay unique, so two screens may not differ in
                           // punctuation alone.
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace menu
