/*
 * Passes the address to the platform's opener and logs a failure, as callers get no result.
 */
#include "Game/Gameplay/StorePage.h"

#include "Engine/Core/Debug.h"
#include "Engine/Platform/UrlOpener.h"

namespace Game {

void StorePage::Open(const std::string& url) {
  if (!Engine::UrlOpener::Open(url)) Engine::Debug::LogError("the store page '" + url + "' cannot be opened");
}

}  // namespace Game
