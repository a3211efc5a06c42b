#pragma once
// The shipped menu scene in the real headless engine, with the catalogues
// loaded, a fresh result record and the game's clock running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Types/GameTypes.h"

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
    Game::RegisterGameTypes();
    Game::GameResult::Available = false;
    Engine::Time::set_timeScale(1.0f);
  }

  void LoadMenu() { ASSERT_TRUE(host_.LoadScene(Game::GameHelper::kMenuScene)); host_.Step(); }

  template <class T>
  T* Find() const { return Engine::GameObject::FindObjectOfType<T>(); }

  Engine::HeadlessHost host_;
};

}  // namespace menu
