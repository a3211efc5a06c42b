/*
 * Restarts one static clock at zero on Awake and adds each frame's delta time.
 */
#include "Game/Gameplay/GameTimeCounter.h"

#include "Engine/Core/Time.h"

namespace Game {

void GameTimeCounter::Awake() { s_time = 0.0f; }

void GameTimeCounter::Update() { s_time += Engine::Time::deltaTime(); }

}  // namespace Game
