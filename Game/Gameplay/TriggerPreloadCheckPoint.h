#pragma once
// An authoring marker placed in levels near checkpoints; it does nothing.
#include "Engine/Core/Component.h"

namespace Game {

class TriggerPreloadCheckPoint final : public Engine::Behaviour {};

}  // namespace Game
