/*
 * Forwards a build index straight to the engine's scene manager.
 */
#include "Game/Gameplay/SceneLoad.h"

#include "Engine/Core/SceneManager.h"

namespace Game {

void SceneLoad::Load(int buildIndex) { Engine::SceneManager::LoadScene(buildIndex); }

}  // namespace Game
