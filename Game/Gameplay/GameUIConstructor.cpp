/*
 * Instantiates the HUD template during Awake and does nothing when the factory returns null.
 */
#include "Game/Gameplay/GameUIConstructor.h"

#include "Engine/Assets/Instantiate.h"
#include "Game/Data/PrefabFactory.h"

namespace Game {

void GameUIConstructor::Awake() {
  if (const Engine::Template* layer = PrefabFactory::UIGame()) Engine::Instantiate(*layer);
}

}  // namespace Game
