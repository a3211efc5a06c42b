#pragma once
// Marks where the bike is placed for a fresh attempt; the level points at it.
#include "Engine/Core/Component.h"

namespace Game {

class StartPoint final : public Engine::Behaviour {};

}  // namespace Game
