#pragma once
// Builds the level the game data names and puts the worn bike on it: at the
// start point for a fresh attempt, or on the last checkpoint reached for a
// revive or a continue. Out-of-range indexes are clamped, never rejected.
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
  Engine::Transform* PlayerTransform() const { return _playerTransform.get(); }

  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Level> _level;
  Engine::Ref<Engine::Transform> _playerTransform;
};

}  // namespace Game
