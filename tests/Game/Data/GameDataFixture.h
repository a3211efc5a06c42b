#pragma once
// A headless engine over a temporary data folder and a small asset folder of
// its own: a tuning catalogue with three levels and two challenge levels, and
// a skin catalogue with three Premium, two Rescue and two Coin skins.
// Relaunch() ends the "process" and starts a new one on the same data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Debug.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/DataTypes.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

namespace gamedata {

inline constexpr int kLuckySpinResetTime = 3600;

class GameDataFixture : public ::testing::Test {
 protected:
  GameDataFixture() {
    Game::RegisterDataTypes();
    assets_.Write("scenes/build.json", R"(["Empty"])");
    assets_.Write("scenes/Empty.scene.json", R"({"objects": []})");
    for (const char* level : {"L0", "L1", "L2", "C0", "C1", "S0", "S1", "S2", "S3"})
      assets_.Write(std::string("templates/") + level + ".template.json", R"({"name": ")" + std::string(level) + "\"}");
    assets_.Write("GameFactory.asset.json", R"({"type": "GameFactory", "_luckySpinResetTime": 3600,
        "_levelPrefabs": ["L0", "L1", "L2"], "_levelChallengePrefabs": ["C0", "C1"],
        "_luckyChestLevel": [5, 10, 5]})");
    WriteSkins(3);
    Start();
    Engine::Debug::messageLogged().Add(this, &GameDataFixture::OnLog);
  }
  ~GameDataFixture() override {
    Engine::Debug::messageLogged().Remove(this, &GameDataFixture::OnLog);
    Stop();
  }

  // The skin catalogue with `premiums` Premium skins, two Rescue skins tied to
  // level numbers 7 and 9, and two Coin skins.
  void WriteSkins(int premiums) {
    std::string list;
    for (int i = 0; i < premiums; ++i)
      list += std::string(i ? ", " : "") + R"({"_prefab": "S)" + std::to_string(i) + R"(", "_skin": "Char)" +
              std::to_string(i) + "\"}";
    assets_.Write("SkinFactory.asset.json", R"({"type": "SkinFactory", "_skinPremiums": [)" + list + R"(],
        "_skinRescues": [{"_skin": "R0"}, {"_skin": "R1"}], "_skinRescueLevelUnlock": [7, 9],
        "_skinCoins": [{"_skin": "K0"}, {"_skin": "K1"}]})");
  }

  void Relaunch() {
    Stop();
    Start();
  }

  std::vector<std::string> errors_;
  std::vector<std::string> warnings_;
  test::TempDataFolder folder_;
  test::TempAssets assets_;

 private:
  void Start() {
    host_ = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets_.root()});
    PFramework::Runtime::ScriptableObjectManager::Instance()->SetScriptableObjects({
        Engine::AssetDatabase::Load<Game::GameFactory>("GameFactory"),
        Engine::AssetDatabase::Load<Game::SkinFactory>("SkinFactory"),
    });
  }
  // The quit notification saves the block; it is forgotten after that, as a process ending would.
  void Stop() {
    host_.reset();
    Game::DataGame::Unload();
  }
  void OnLog(Engine::LogType type, std::string_view message) {
    if (type == Engine::LogType::Error) errors_.emplace_back(message);
    if (type == Engine::LogType::Warning) warnings_.emplace_back(message);
  }

  std::unique_ptr<Engine::HeadlessHost> host_;
};

}  // namespace gamedata
