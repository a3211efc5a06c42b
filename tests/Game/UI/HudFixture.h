/*
 * Starts a headless engine for each test, loads the catalogues and puts the run's saved fields and
 * the time scale back to known values, so no test inherits the state of another. A test then
 * adjusts DataGame, calls MakeHud and looks into the HUD by path; the lookups need that call
 * first. HeldAdverts stands apart from the fixture: it keeps the reward callback until the test
 * calls End.
 */
#pragma once
// The shipped riding HUD in an empty scene of the real headless engine, with
// the catalogues loaded and the run's saved fields reset.
#include <gtest/gtest.h>

#include <functional>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Types/GameTypes.h"
#include "VantorSdk/Ads/IAdsManager.h"

namespace hud {

// An advert back-end whose rewarded adverts are always ready and end when
// the test says; it keeps where the banner was last asked for.
class HeldAdverts final : public Vantor::IAdsManager {
 public:
  void ShowAppOpen(std::function<void()> onClosed) override { onClosed(); }
  void ShowInterstitial(std::function<void()> onClosed) override { onClosed(); }
  // Holds one callback; a second request before End replaces the first.
  void ShowRewarded(std::function<void(bool)> onRewarded) override { pending = std::move(onRewarded); }
  void ShowBanner(Vantor::AdsViewPosition position) override {
    banner = position;
    bannerShown = true;
  }
  void SetBannerPosition(Vantor::AdsViewPosition position) override { banner = position; }
  void HideBanner() override { bannerShown = false; }
  void ShowMREC(Vantor::AdsViewPosition) override {}
  void HideMREC() override {}
  bool IsRewardedReady() override { return true; }
  bool IsInterstitialReady() override { return false; }
  bool IsBannerReady() override { return false; }
  Engine::Vector2 GetBannerSize() override { return {}; }

  void End(bool rewarded) {
    // Emptied before the call, so an answer that asks for another advert keeps its new callback,
    // and a second End does nothing.
    auto answer = std::move(pending);
    pending = nullptr;
    if (answer) answer(rewarded);
  }
  std::function<void(bool)> pending;
  Vantor::AdsViewPosition banner = Vantor::AdsViewPosition::Centered;
  bool bannerShown = false;
};

class HudFixture : public ::testing::Test {
 protected:
  // The host is a member, so the engine is already running when this body instantiates the
  // catalogues.
  HudFixture() {
    Game::RegisterGameTypes();
    Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
    Game::DataGame::SetLevelIndex(3);
    Game::DataGame::SetLevelChallenge(false);
    Game::DataGame::SetLevelCheckpointIndex(0);
    Game::DataGame::SetLevelCheckpointTime(0.0f);
    Game::DataGame::SetLevelReviveCount(0);
    Game::GameResult::FinishTime = 0.0f;
    Engine::Time::set_timeScale(1.0f);
  }

  // Set the saved fields a test depends on before this call, as the HUD takes its first state from
  // them.
  Engine::GameObject* MakeHud() {
    hud_ = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIGame"));
    host_.Step();
    return hud_;
  }
  // An empty path means the HUD's root. Any other path must exist, but the component may be
  // missing, which gives null.
  template <class T>
  T* Find(const char* path = "") const {
    Engine::GameObject* go = *path ? hud_->transform()->Find(path)->gameObject() : hud_;
    return go->GetComponent<T>();
  }
  Engine::GameObject* Object(const char* path) const { return hud_->transform()->Find(path)->gameObject(); }

  Engine::HeadlessHost host_;
  Engine::GameObject* hud_ = nullptr;
};

}  // namespace hud
