#pragma once
// The shipped menu scene in the real headless engine, with the catalogues
// loaded, a fresh result record and the game's clock running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Data/PDataMain.h"

namespace menu {

// Collects the errors logged while it lives.
class ErrorLog {
 public:
  ErrorLog() {
    Engine::Debug::messageLogged().Add(this, &ErrorLog::Logged);
  }
  ~ErrorLog() { Engine::Debug::messageLogged().Remove(this, &ErrorLog::Logged); }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  void Logged(Engine::LogType type, std::string_view message) {
    if (type == Engine::LogType::Error) errors_.emplace_back(message);
  }
  std::vector<std::string> errors_;
};

class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() {
    Engine::Application::Configure("com.flipride.game", "1.1", "flipride", true);  // as the game starts
    // A player fresh from the install: level 1 open, nothing else.
    Game::DataGame::Delete();
    PFramework::Runtime::PDataMain::Delete();
    Game::RegisterGameTypes();
    // The catalogues first: the data blocks read them when they start.
    Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
    Game::GameResult::Available = false;
    Engine::Time::set_timeScale(1.0f);
  }
  // The next test of the process meets a fresh player too.
  ~MenuFixture() override {
    Game::DataGame::Delete();
    PFramework::Runtime::PDataMain::Delete();
    Engine::Time::set_timeScale(1.0f);
  }

  void LoadMenu() { ASSERT_TRUE(host_.LoadScene(Game::GameHelper::kMenuScene)); host_.Step(); }

  template <class T>
  T* Find() const { return Engine::GameObject::FindObjectOfType<T>(); }
  // An object of the menu scene by its path from the menu's canvas.
  Engine::GameObject* Object(const std::string& path) const {
    Engine::Transform* t = Engine::GameObject::Find("MenuCanvas")->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  T* Find(const std::string& path) const {
    Engine::GameObject* go = Object(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Unlocks levels 1 to `count`, the first `completed` of them finished with `stars` each.
  static void Progress(int count, int completed = 0, int stars = 0) {
    for (int i = 0; i < count; ++i) {
      Game::DataLevel& level = Game::DataGame::GetLevelData(i, false);
      level.Unlock();
      if (i < completed) {
        level.Complete();
        level.SetStarCount(stars);
      }
    }
  }

  Engine::HeadlessHost host_;
};

}  // namespace menu
