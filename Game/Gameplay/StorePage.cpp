#include "Game/Gameplay/StorePage.h"

#include "Engine/Core/Debug.h"

namespace Game {

void StorePage::Open(const std::string& url) { Engine::Debug::Log("Store page: " + url); }

}  // namespace Game
