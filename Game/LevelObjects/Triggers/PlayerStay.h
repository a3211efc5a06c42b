#pragma once
// Marks a place where the rider is meant to stay; no behaviour of its own.
#include "Engine/Core/Component.h"

namespace Game {

class PlayerStay : public Engine::Behaviour {};

}  // namespace Game
