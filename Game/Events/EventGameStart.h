#pragma once
// The run has started (first throttle or lean, or a resume at a checkpoint).
// Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventGameStart final : public PFramework::Runtime::IEvent {};

}  // namespace Game
