// The loading screen after the splash: its dots, and where it leads.
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataGame.h"
#include "Game/UI/UILoading.h"
#include "MenuFixture.h"

namespace menu {
namespace {

using namespace Game;

struct Loading : MenuFixture {
  void Load() {
    ASSERT_TRUE(host_.LoadScene(GameHelper::kLoadingScene));
    text_ = Find<UILoading>()->GetComponent<Engine::UI::Text>();
  }
  int Scene() const { return Engine::SceneManager::GetActiveScene()->buildIndex(); }
  Engine::Ref<Engine::UI::Text> text_;  // empty once the loading screen has gone
};

TEST_F(Loading, TheDotsCycleOneTwoThreePerRound) {
  Load();
  // A round of 0.9 s: a third of it each for one, two and three dots.
  std::vector<std::string> seen;
  for (int frame = 0; frame < 54 * 2 && text_; ++frame) {
    host_.Step();
    if (text_ && (seen.empty() || seen.back() != text_->text())) seen.push_back(text_->text());
  }
  const std::vector<std::string> twoRounds = {"Loading.", "Loading..", "Loading...", "Loading.", "Loading..", "Loading..."};
  ASSERT_GE(seen.size(), twoRounds.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 6), twoRounds);
  EXPECT_EQ(UILoading::TextOf(4), "Loading...") << "the round's last moment keeps three";
}

TEST_F(Loading, LeadsToTheMenuOrStraightIntoTheFirstLesson) {
  struct Case {
    bool tutorialDone;
    int scene;
  };
  for (const Case& c : {Case{true, GameHelper::kMenuScene}, Case{false, GameHelper::kGameScene}}) {
    SCOPED_TRACE(c.tutorialDone);
    DataGame::SetTutorialDone(c.tutorialDone);
    Load();
    host_.StepSeconds(1.2f);
    EXPECT_EQ(Scene(), GameHelper::kLoadingScene) << "still loading";
    host_.StepSeconds(1.5f);
    EXPECT_EQ(Scene(), c.scene);
    if (!c.tutorialDone) {
      EXPECT_EQ(DataGame::LevelIndex(), 0);
    }
  }
}

}  // namespace
}  // namespace menu
