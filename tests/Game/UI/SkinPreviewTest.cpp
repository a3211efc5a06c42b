// The skin previews of the real catalogue in the menu scene: every skin is
// drawn from its own ride parts, only the fire look burns, and the figure
// idles through its two animations without end. Set FLIP_UI_SHOTS to a
// folder to keep a picture of every skin.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Types/GameTypes.h"
#include "Game/UI/UISkinPreview.h"

namespace {

using namespace Engine;
using Game::SkinEquip;
using Game::SkinFactory;
using Game::SkinType;
using Game::UISkinPreview;

// Shared by the tests that walk the whole catalogue; the order also decides where each skin lands
// in the picture of DrawsEverySkin.
constexpr SkinType kTypes[] = {SkinType::Premium, SkinType::Rescue, SkinType::Coin};

// Sets up its own host instead of using the shop fixture, since the previews need neither a data
// folder nor a popup root.
class SkinPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::RegisterGameTypes();
    host = std::make_unique<HeadlessHost>();
    ASSERT_TRUE(host->LoadScene(1));
    host->Step(2);
    canvas = GameObject::Find("MenuCanvas");
    ASSERT_NE(canvas, nullptr);
  }
  void TearDown() override { host.reset(); }

  // Makes one preview under the menu canvas, with position and size in canvas units. The scene
  // owns the object, so the pointer must not be used once the host is reset.
  UISkinPreview* Make(Vector2 at, Vector2 size) {
    auto* tpl = AssetDatabase::Load<Template>("UISkinPreview");
    EXPECT_NE(tpl, nullptr);
    GameObject* go = Instantiate(*tpl, canvas->transform());
    auto* rect = go->GetComponent<UI::RectTransform>();
    rect->set_anchoredPosition(at);
    rect->set_sizeDelta(size);
    return go->GetComponent<UISkinPreview>();
  }

  std::unique_ptr<HeadlessHost> host;
  GameObject* canvas = nullptr;
};

TEST_F(SkinPreview, EverySkinShowsItsOwnRideParts) {
  // The sets span the three kinds, so a part shared between a Coin and a Rescue skin is caught as
  // well.
  std::set<std::string> helmets, frames, names;
  for (SkinType type : kTypes) {
    const auto* configs = SkinFactory::GetSkinConfigs(type);
    ASSERT_NE(configs, nullptr);
    for (const Game::SkinConfig& config : *configs) {
      SCOPED_TRACE(config.Skin());
      EXPECT_TRUE(names.insert(config.Skin()).second) << "skin names are unique";
      // LookOf works from the configuration alone, so no preview has to be made for this check.
      UI::SkeletonSkin look = UISkinPreview::LookOf(config);
      ASSERT_GE(look.attachments.size(), 10u) << "wheels, suspension, frame and the rider's parts";
      // The ride template's own sprites, placed as the ride places them: the
      // helmet rides on the head, well above the frame.
      const UI::SkeletonAttachment* helmet = nullptr;
      // Both pointers lead into look.attachments and hold only while look is alive and unchanged,
      // that is, within this pass.
      const UI::SkeletonAttachment* frame = nullptr;
      for (const UI::SkeletonAttachment& a : look.attachments) {
        const std::string& sprite = a.sprite->assetName();
        if (sprite.starts_with("Helmet")) helmet = &a;
        if (sprite.starts_with("Frame")) frame = &a;
      }
      ASSERT_TRUE(helmet && frame);
      EXPECT_EQ(helmet->bone, "body") << "the head moves with the rider";
      EXPECT_EQ(frame->bone, "") << "the bike stays put";
      EXPECT_GT(helmet->position.y, frame->position.y + 1.0f);
      helmets.insert(helmet->sprite->assetName());
      frames.insert(frame->sprite->assetName());
    }
  }
  // Names are already known to be unique, so their number is the number of skins. If two of 20
  // skins shared a helmet, this set would hold 19.
  EXPECT_EQ(helmets.size(), names.size()) << "no two skins share a helmet";
  EXPECT_EQ(frames.size(), names.size()) << "no two skins share a frame";
}

TEST_F(SkinPreview, OnlyTheFireLookBurns) {
  UISkinPreview* preview = Make({0, 0}, {520, 510});
  host->Step(1);
  // Counts the three flames separately, so a look that lights only one or two fails whether it
  // should burn or not.
  auto burning = [&] {
    int on = 0;
    for (const char* fire : {"Fires/FlameBack", "Fires/FlameRider", "Fires/FlameWheel"})
      on += preview->transform()->Find(fire)->gameObject()->activeSelf() ? 1 : 0;
    return on;
  };
  // One preview goes through all the skins, so the flames must also go out again when a skin
  // follows the fire look.
  for (SkinType type : kTypes) {
    const auto& configs = *SkinFactory::GetSkinConfigs(type);
    for (int id = 0; id < static_cast<int>(configs.size()); ++id) {
      SCOPED_TRACE(configs[id].Skin());
      preview->SetSkin(type, id);
      EXPECT_EQ(preview->SkeletonGraphic()->skin(), configs[id].Skin());
      EXPECT_EQ(burning(), configs[id].Skin() == UISkinPreview::kFireSkin ? 3 : 0);
    }
  }
}

TEST_F(SkinPreview, IdlesThroughBothAnimationsWithoutEnd) {
  UISkinPreview* preview = Make({0, 0}, {520, 510});
  host->Step(1);
  UI::SkeletonGraphic* graphic = preview->SkeletonGraphic();
  const float idle1 = graphic->FindAnimation("idle1")->duration;
  const float idle2 = graphic->FindAnimation("idle2")->duration;
  // Samples the middle of each animation, away from the switch, where frame rounding could tip the
  // result. With durations of 2 and 3 seconds the checks fall at 1 and 3.5 seconds, the pass ends
  // at 5, and the next one checks at 6 and 8.5.
  for (int loop = 0; loop < 3; ++loop) {
    host->StepSeconds(idle1 * 0.5f);
    // No current animation means that the figure has stopped, and the name could not be read.
    ASSERT_NE(graphic->CurrentAnimation(0), nullptr);
    EXPECT_EQ(graphic->CurrentAnimation(0)->name, "idle1");
    host->StepSeconds(idle1 * 0.5f + idle2 * 0.5f);
    ASSERT_NE(graphic->CurrentAnimation(0), nullptr);
    EXPECT_EQ(graphic->CurrentAnimation(0)->name, "idle2");
    host->StepSeconds(idle2 * 0.5f);
  }
  // Changing the skin keeps it idling.
  preview->SetSkin(SkinType::Coin, 1);
  host->StepSeconds(0.1f);
  EXPECT_NE(graphic->CurrentAnimation(0), nullptr);
}

TEST_F(SkinPreview, DrawsEverySkin) {
  auto device = RenderDevice::Software(1280, 720);
  int n = 0;
  for (SkinType type : kTypes) {
    const auto& configs = *SkinFactory::GetSkinConfigs(type);
    // n runs on across the kinds and fills rows of six: the eighth skin (n = 7) is in column 1 of
    // row 1, at x = -800 + 320 = -480 and y = 330 - 300 = 30. At 300 by 290, the previews leave a
    // gap of 20 across and 10 down.
    for (int id = 0; id < static_cast<int>(configs.size()); ++id, ++n)
      Make({-800.0f + 320.0f * static_cast<float>(n % 6), 330.0f - 300.0f * static_cast<float>(n / 6)}, {300, 290})
          ->SetSkin(type, id);
  }
  // Lets the figures settle into their idle before the single frame is drawn.
  host->StepSeconds(0.5f);
  RenderSystem::RenderFrame(*device);
  if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
    std::string error;
    EXPECT_TRUE(device->ReadPixels().WritePng(std::filesystem::path(folder) / "skins.png", error)) << error;
  }
}

}  // namespace
