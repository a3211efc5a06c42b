#pragma once
// Marks a box that floats on water; the floating is the water's own physics.
#include "Engine/Core/Component.h"

namespace Game {

class BoxOnWater : public Engine::Behaviour {};

}  // namespace Game
