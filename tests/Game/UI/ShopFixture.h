#pragma once
// The real menu scene with the real catalogues over a fresh data folder, a
// popup root on its canvas, and the shop and skin popups made from their
// shipped templates. Shot() keeps a picture when FLIP_UI_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Platform/DateTime.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/DataGame.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "PFramework/Runtime/Popups/PopupRootSetter.h"
#include "support/TempDataFolder.h"
#include "HudFixture.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace shop {

class ShopFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::RegisterGameTypes();
    host = std::make_unique<Engine::HeadlessHost>();
    ASSERT_TRUE(host->LoadScene(1));
    host->Step(2);
    canvas = Engine::GameObject::Find("MenuCanvas");
    ASSERT_NE(canvas, nullptr);
    if (!Engine::GameObject::FindObjectOfType<PFramework::Runtime::PopupRootSetter>()) {
      Engine::GameObject* root = Engine::GameObject::Attach(Engine::GameObject::CreateDetached("Popups"), canvas->transform());
      auto* rect = root->AddComponent<Engine::UI::RectTransform>();
      rect->set_anchorMin({0, 0});
      rect->set_anchorMax({1, 1});
      rect->set_sizeDelta({0, 0});
      root->AddComponent<PFramework::Runtime::PopupRootSetter>();
    }
    host->Step(1);
  }
  void TearDown() override {
    device.reset();
    host.reset();
    Game::DataGame::Unload();
  }

  PFramework::Runtime::PopupBehaviour* Open(const char* popup) {
    auto* made = PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>(popup));
    host->StepSeconds(0.6f);
    return made;
  }

  void Shot(const std::string& name, int width = 1280, int height = 720) {
    device = Engine::RenderDevice::Software(width, height);
    Engine::RenderSystem::RenderFrame(*device);
    if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
      std::string error;
      auto file = std::filesystem::path(folder) / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
      EXPECT_TRUE(device->ReadPixels().WritePng(file, error)) << error;
    }
  }

  test::TempDataFolder dataFolder;
  std::unique_ptr<Engine::HeadlessHost> host;
  std::unique_ptr<Engine::RenderDevice> device;
  Engine::GameObject* canvas = nullptr;
};

// The same, with adverts held until the test answers them and the clock put
// back afterwards: the screens that pay by rewarded adverts and count down.
class ShopWithAdverts : public ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    auto owned = std::make_unique<hud::HeldAdverts>();
    adverts = owned.get();
    Vantor::VantorAdsSdk::SetAdsManager(std::move(owned));
  }
  void TearDown() override {
    Engine::DateTime::SetClockOffset(0.0);
    Vantor::VantorAdsSdk::SetAdsManager(nullptr);
    ShopFixture::TearDown();
  }

  hud::HeldAdverts* adverts = nullptr;
};

}  // namespace shop
