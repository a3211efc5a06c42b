#pragma once
// Builds the level the game data names and puts the worn bike on it: at the
// start point for a fresh attempt, or on the last checkpoint reached for a
// revive or a continue. Out-of-range indexes are clamped, never rejected.
// A level that cannot be ridden (its file is broken, or it has no ground or
// no finish) is refused: nothing is built, the error is logged, and the
// player gets a message with the way back to the menu.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Game {

class Level;

class LevelConstructor : public Engine::Behaviour {
 public:
  void ConstructLevel();

  Level* GetLevel() const { return _level.get(); }
  // Why the level was refused; empty when it was built.
  const std::string& Refusal() const { return _refusal; }
  Engine::Transform* PlayerTransform() const { return _playerTransform.get(); }

  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Level> _level;
  Engine::Ref<Engine::Transform> _playerTransform;
  std::string _refusal;
};

}  // namespace Game
