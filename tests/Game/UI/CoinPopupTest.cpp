// The coin popup after a reward: the coins said, taken as they are, or
// doubled for a rewarded advert.
#include <memory>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/UI/UIGetCoinx2.h"
#include "HudFixture.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace hud {
namespace {

using namespace Game;
using PFramework::Runtime::PopupBehaviour;

struct CoinPopup : HudFixture {
  CoinPopup() {
    auto owned = std::make_unique<HeldAdverts>();
    adverts = owned.get();
    Vantor::VantorAdsSdk::SetAdsManager(std::move(owned));
    MakeHud();  // a scene with a popup root
    DataGame::SetResourceCoin(1250);  // the opener has paid the 1,250 already
    UIGetCoinx2* opened = UIGetCoinx2::Open(1250);
    popup = opened ? opened->GetComponent<PopupBehaviour>() : nullptr;
    host_.StepSeconds(0.6f);  // opened
  }
  ~CoinPopup() override { Vantor::VantorAdsSdk::SetAdsManager(nullptr); }
  bool Open() { return static_cast<bool>(popup); }
  void Click(const char* path) {
    popup->transform()->Find(path)->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  }

  HeldAdverts* adverts = nullptr;
  Engine::Ref<PopupBehaviour> popup;
};

TEST_F(CoinPopup, SaysTheCoinsAndNoThanksKeepsThem) {
  EXPECT_EQ(popup->transform()->Find("Card/Content")->GetComponent<Engine::UI::Text>()->text(), "You get 1,250 coins");
  Click("Card/Buttons/No");
  host_.StepSeconds(0.6f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(DataGame::ResourceCoin(), 1250);
}

TEST_F(CoinPopup, AWatchedAdvertDoublesTheCoinsAndAMissedOneLeavesTheOfferOpen) {
  Click("Card/Buttons/Double");
  adverts->End(false);
  host_.StepSeconds(0.6f);
  EXPECT_TRUE(Open());
  EXPECT_EQ(DataGame::ResourceCoin(), 1250);
  Click("Card/Buttons/Double");
  adverts->End(true);
  host_.StepSeconds(0.6f);
  EXPECT_FALSE(Open());
  EXPECT_EQ(DataGame::ResourceCoin(), 1250 + 2 * 1250);
}

}  // namespace
}  // namespace hud
