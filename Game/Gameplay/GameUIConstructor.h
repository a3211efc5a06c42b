#pragma once
// Puts the game scene's on-screen layer (PrefabFactory.UIGame) into the scene
// as it loads, before the level is announced, so its listeners hear the whole
// run. Without an authored layer the scene still plays, just without a HUD.
#include "Engine/Core/Component.h"

namespace Game {

class GameUIConstructor : public Engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace Game
