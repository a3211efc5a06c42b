#pragma once
// A headless engine over a temporary data folder and a small asset folder:
// three empty scenes (start-up, menu, game), ten normal and twelve challenge
// levels, a bike template, two backgrounds, a menu and two game tracks, and
// the catalogues naming them.
// Levels L1 and C11 carry three checkpoints; L0 has none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

namespace gameplay {

class GameplayFixture : public ::testing::Test {
 protected:
  static constexpr int kLevels = 10;
  static constexpr int kChallengeLevels = 12;

  GameplayFixture() {
    Game::RegisterGameTypes();
    assets_.Write("scenes/build.json", R"(["Boot", "Menu", "Game"])");
    for (const char* scene : {"Boot", "Menu", "Game"})
      assets_.Write(std::string("scenes/") + scene + ".scene.json", R"({"objects": []})");
    std::string levels, challenges;
    for (int i = 0; i < kLevels; ++i) {
      WriteLevel("L" + std::to_string(i), i == 1 ? 3 : 0, 60, 45, 30);
      levels += std::string(i ? ", " : "") + "\"L" + std::to_string(i) + "\"";
    }
    for (int i = 0; i < kChallengeLevels; ++i) {
      WriteLevel("C" + std::to_string(i), i == 11 ? 3 : 0, 30, 25, 20);
      challenges += std::string(i ? ", " : "") + "\"C" + std::to_string(i) + "\"";
    }
    assets_.Write("PulsingCheckpoint.template.json", R"({"name": "PulsingCheckpoint", "components": [
        {"type": "Checkpoint"}, {"type": "CheckpointAnimation", "_root": "Art"}],
        "children": [{"name": "Art", "scale": [0.8, 0.8, 1]}]})");
    assets_.Write("Tiles.template.json", R"({"name": "Tiles", "components": [{"type": "BackgroundMove",
        "_children": ["A", "B", "C"], "_bound": 10, "_distance": 20}], "children": [
        {"name": "A", "position": [-20, 0, 0]}, {"name": "B"}, {"name": "C", "position": [20, 0, 0]}]})");
    assets_.Write("Dust.template.json", R"({"name": "Dust", "components": [{"type": "ObjectAutoPool"}]})");
    assets_.Write("Bike.template.json", R"({"name": "Bike", "position": [0, 0.5, 0]})");
    assets_.Write("BackA.template.json", R"({"name": "BackA", "position": [0, 1, 20], "scale": [2, 2, 1]})");
    assets_.Write("BackB.template.json", R"({"name": "BackB", "position": [0, 2, 20]})");
    assets_.Write("GameFactory.asset.json", R"({"type": "GameFactory", "_levelStarReward": 50, "_levelPrefabs": [)" +
                                                levels + R"(], "_levelChallengePrefabs": [)" + challenges + "]}");
    // Rescue skin 0 comes with level number 3 (unlocked by winning index 1).
    assets_.Write("SkinFactory.asset.json", R"({"type": "SkinFactory", "_skinPremiums": [{"_prefab": "Bike", "_skin": "A"}],
        "_skinRescues": [{"_prefab": "Bike", "_skin": "R"}], "_skinRescueLevelUnlock": [3],
        "_skinCoins": [{"_prefab": "Bike", "_skin": "K"}, {"_prefab": "Bike", "_skin": "K2"}]})");
    assets_.Write("PrefabFactory.asset.json", R"({"type": "PrefabFactory", "_backgrounds": ["BackA", "BackB"]})");
    for (const char* track : {"TrackMenu", "TrackGame1", "TrackGame2"})
      assets_.Write(std::string(track) + ".sound.json", R"({"kind": "effect", "duration": 0.1, "peak": 0.5,
          "layers": [{"wave": "sine", "pitch": [440], "attack": 0.001, "decay": 0.05, "gain": 0.5}]})");
    assets_.Write("AudioFactory.asset.json", R"({"type": "AudioFactory", "_bgmMenu": {"_clip": "TrackMenu", "_type": 1},
        "_bgmGames": [{"_clip": "TrackGame1", "_type": 1}, {"_clip": "TrackGame2", "_type": 1}]})");
    host_ = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets_.root()});
    PFramework::Runtime::ScriptableObjectManager::Instance()->SetScriptableObjects({
        Engine::AssetDatabase::Load<Game::GameFactory>("GameFactory"),
        Engine::AssetDatabase::Load<Game::SkinFactory>("SkinFactory"),
        Engine::AssetDatabase::Load<Game::PrefabFactory>("PrefabFactory"),
        Engine::AssetDatabase::Load<Game::AudioFactory>("AudioFactory"),
    });
    host_->LoadScene(2);
  }
  ~GameplayFixture() override {
    host_.reset();
    Game::DataGame::Unload();
    Engine::Time::set_timeScale(1.0f);
  }

  Engine::HeadlessHost& host() { return *host_; }
  // A scene load is prepared in one frame and activated in the next.
  void StepThroughLoad() { host_->Step(2); }
  static int ActiveScene() { return Engine::SceneManager::GetActiveScene()->buildIndex(); }

  // Replaces an asset file; levels are read when first played, so a level
  // rewritten before then is built from the new text.
  void RewriteAsset(const std::string& relative, const std::string& text) { assets_.Write(relative, text); }

 private:
  // A level whose start point stands at (5, 2) and whose checkpoints stand at x = 10, 20, 30…
  void WriteLevel(const std::string& name, int checkpoints, int oneStar, int twoStars, int threeStars) {
    // Ground and a finish far away from everything: a level without them is refused.
    std::string children = R"({"name": "Start", "position": [5, 2, 0], "components": [{"type": "StartPoint"}]},
        {"name": "Ground", "tag": "Ground", "position": [0, -500, 0], "components": [{"type": "BoxCollider2D"}]},
        {"name": "Finish", "position": [5000, -500, 0], "components": [{"type": "Finish"}]})";
    for (int c = 1; c <= checkpoints; ++c) {
      std::string cp = "CP" + std::to_string(c);
      children += R"(, {"name": ")" + cp + R"(", "position": [)" + std::to_string(10 * c) +
                  R"(, 1, 0], "components": [{"type": "Checkpoint", "_objOff": ")" + cp + R"(/Off", "_objOn": ")" + cp +
                  R"(/On"}], "children": [{"name": "Off"}, {"name": "On"}]})";
    }
    assets_.Write(name + ".template.json",
                  R"({"name": ")" + name + R"(", "components": [{"type": "Level", "_startPoint": "Start",
                       "_backgroundID": 2, "_timeGet1Star": )" +
                      std::to_string(oneStar) + R"(, "_timeGet2Star": )" + std::to_string(twoStars) +
                      R"(, "_timeGet3Star": )" + std::to_string(threeStars) + R"(}], "children": [)" + children + "]}");
  }

  test::TempDataFolder folder_;
  test::TempAssets assets_;
  std::unique_ptr<Engine::HeadlessHost> host_;
};

}  // namespace gameplay
