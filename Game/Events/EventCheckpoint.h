#pragma once
// The rider reached a new checkpoint. Posted without an object, before the
// stored checkpoint count is raised.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventCheckpoint final : public PFramework::Runtime::IEvent {};

}  // namespace Game
