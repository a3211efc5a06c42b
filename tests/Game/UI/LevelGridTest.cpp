// The level grid popup as shipped, over the shipped levels: pages and their
// wrap, the opening page, the page dots, each level's face and stars, and
// what a tap on an open or a locked level does.
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/UILevelSelection.h"
#include "Game/UI/UILevelSelectionItem.h"
#include "Game/UI/UILevelSelectionPageMark.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace menu {
namespace {

using namespace Game;

// Has to match the grid in the popup: its items are named Item0 to Item11, and the page sums below
// divide by this number.
constexpr int kSlots = 12;

// Open must run before the other helpers, because each of them reaches through popup_, which is
// null until then. Progress and the current level are set before Open, so the popup is built from
// them.
struct LevelGrid : MenuFixture {
  // Loads the menu afresh on each call, so one test can open the popup several times. The half
  // second of frames lets the popup settle before it is read. ASSERT_NE needs a function returning
  // void, so the results go into members.
  void Open() {
    LoadMenu();
    popup_ = PFramework::Runtime::PopupHelper::Create(
        *Engine::AssetDatabase::Load<Engine::Template>("UIPopupLevelSelection"));
    ASSERT_NE(popup_, nullptr);
    host_.StepSeconds(0.5f);
    grid_ = popup_->GetComponent<UILevelSelection>();
  }
  // The path starts below the popup's root and has to exist, since the result of Find is used
  // unchecked.
  Engine::GameObject* At(const std::string& path) const { return popup_->transform()->Find(path)->gameObject(); }
  UILevelSelectionItem* Slot(int i) const { return At("Card/Grid/Item" + std::to_string(i))->GetComponent<UILevelSelectionItem>(); }
  int ActiveSlots() const {
    int n = 0;
    for (int i = 0; i < kSlots; ++i) n += Slot(i)->gameObject()->activeSelf();
    return n;
  }
  // An image without a sprite gives an empty name, so a comparison fails with a readable message
  // instead of reading through null.
  static std::string SpriteOf(const Engine::GameObject* go) {
    const Engine::Sprite* s = go->GetComponent<Engine::UI::Image>()->sprite();
    return s ? s->assetName() : "";
  }
  bool NextShown() const { return At("Card/Next")->activeSelf(); }
  bool PreviousShown() const { return At("Card/Previous")->activeSelf(); }

  PFramework::Runtime::PopupBehaviour* popup_ = nullptr;
  UILevelSelection* grid_ = nullptr;
};

TEST_F(LevelGrid, PagesCoverEveryLevelHideTheirEndButtonsAndWrap) {
  const int levels = GameHelper::LevelCount();
  // More than 24 levels mean at least three pages, so there is a page that is neither first nor
  // last.
  ASSERT_GT(levels, 2 * kSlots) << "the shipped levels fill more than two pages";
  Open();
  // Rounds up, so a part-filled page counts: 25 levels give (25 + 11) / 12 = 3, while 24 give 2.
  const int pages = (levels + kSlots - 1) / kSlots;
  EXPECT_EQ(grid_->PageCount(), pages);
  EXPECT_EQ(grid_->PageIndex(), 0);
  EXPECT_FALSE(PreviousShown());
  EXPECT_TRUE(NextShown());
  EXPECT_EQ(ActiveSlots(), kSlots);
  EXPECT_EQ(Slot(0)->LevelIndex(), 0);

  // Takes pages - 1 steps from page 0, which ends on the last page without wrapping: two steps for
  // three pages.
  for (int p = 1; p < pages; ++p) grid_->SwitchPage(+1);
  EXPECT_EQ(grid_->PageIndex(), pages - 1);
  EXPECT_FALSE(NextShown()) << "no next page after the last";
  EXPECT_TRUE(PreviousShown());
  // With 30 levels on three pages this is 30 - 24 = 6; a full last page gives 12.
  EXPECT_EQ(ActiveSlots(), levels - kSlots * (pages - 1)) << "the last page holds the rest";
  EXPECT_EQ(Slot(0)->LevelIndex(), kSlots * (pages - 1));

  grid_->SwitchPage(+1);
  EXPECT_EQ(grid_->PageIndex(), 0) << "past the last page: the first";
  // Leaves the grid on its last page, which the dot checks below count on.
  grid_->SwitchPage(-1);
  EXPECT_EQ(grid_->PageIndex(), pages - 1) << "before the first: the last";

  // One dot per page, the current one lit and at its own picture's size.
  const auto& dots = popup_->GetComponentInChildren<UILevelSelectionPageMark>()->Pages();
  // Fatal on a mismatch, because the loop indexes the dots by page.
  ASSERT_EQ(static_cast<int>(dots.size()), pages);
  for (int k = 0; k < pages; ++k)
    EXPECT_EQ(SpriteOf(dots[static_cast<size_t>(k)]->gameObject()), k == pages - 1 ? "PageDotOn" : "PageDotOff") << k;
  EXPECT_GT(dots.back()->rectTransform()->sizeDelta().x, dots.front()->rectTransform()->sizeDelta().x);
}

TEST_F(LevelGrid, OpensOnThePageOfTheCurrentLevel) {
  struct Case {
    int levelIndex, page;
  };
  // Indices count from zero, so 11 is the last level of page 0 and 12 the first of page 1; 24 / 12
  // = 2 opens the third page.
  for (const Case& c : {Case{0, 0}, Case{11, 0}, Case{12, 1}, Case{13, 1}, Case{24, 2}}) {
    SCOPED_TRACE(c.levelIndex);
    DataGame::SetLevelIndex(c.levelIndex);
    Open();
    EXPECT_EQ(grid_->PageIndex(), c.page);
  }
}

TEST_F(LevelGrid, EachLevelShowsItsLockItsNumberAndItsStars) {
  Progress(4, 3, 0);
  // Only levels 0 and 1 are given stars here, so slot 2 covers a finished level with none lit.
  DataGame::GetLevelData(0, false).SetStarCount(3);
  DataGame::GetLevelData(1, false).SetStarCount(2);
  Open();
  struct Case {
    int slot;
    const char* face;
    bool locked;
    int starsOn;
  };
  for (const Case& c : {Case{0, "LevelTileDone", false, 3}, Case{1, "LevelTileDone", false, 2},
                        Case{2, "LevelTileDone", false, 0}, Case{3, "LevelTileOpen", false, 0},
                        Case{4, "LevelTileLocked", true, 0}}) {
    SCOPED_TRACE(c.slot);
    Engine::GameObject* item = Slot(c.slot)->gameObject();
    EXPECT_EQ(SpriteOf(item), c.face);
    EXPECT_EQ(item->transform()->Find("Locked")->gameObject()->activeSelf(), c.locked);
    EXPECT_EQ(item->transform()->Find("Stars")->gameObject()->activeSelf(), !c.locked);
    Engine::GameObject* number = item->transform()->Find("Number")->gameObject();
    EXPECT_EQ(number->activeSelf(), !c.locked);
    // The text is checked for the locked slot too: its number is hidden but still filled in, so
    // slot 4 reads "5".
    EXPECT_EQ(number->GetComponent<Engine::UI::Text>()->text(),
              std::to_string(c.slot + 1));
    // Stars light from the left index up: a count of 2 lights Star0 and Star1 and leaves Star2
    // off.
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(SpriteOf(item->transform()->Find("Stars/Star" + std::to_string(k))->gameObject()),
                k < c.starsOn ? "StarOn" : "StarOff")
          << "star " << k;
  }
}

TEST_F(LevelGrid, ALockedLevelSaysWhyAndAnOpenOnePlays) {
  Progress(3);
  Open();
  Slot(5)->Button()->onClick().Invoke();
  host_.Step();
  std::vector<UINotificationText*> toasts;
  Engine::GameObject::FindObjectsOfType(toasts);
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->text(), Constants::NotificationLevelLocked);
  // Gives a wrongly started level a second to replace the menu scene before the check.
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), GameHelper::kMenuScene) << "and nothing else";

  Slot(2)->Button()->onClick().Invoke();
  host_.StepSeconds(1.5f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), GameHelper::kGameScene);
  EXPECT_EQ(DataGame::LevelIndex(), 2);
  EXPECT_FALSE(DataGame::LevelChallenge());
}

}  // namespace
}  // namespace menu
