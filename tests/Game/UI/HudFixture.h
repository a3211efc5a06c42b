#pragma once
// The shipped riding HUD in an empty scene of the real headless engine, with
// the catalogues loaded and the run's saved fields reset.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Types/GameTypes.h"

namespace hud {

class HudFixture : public ::testing::Test {
 protected:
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

  Engine::GameObject* MakeHud() {
    hud_ = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIGame"));
    host_.Step();
    return hud_;
  }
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
