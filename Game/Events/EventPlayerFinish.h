#pragma once
// The bike's body reached the finish. Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventPlayerFinish final : public PFramework::Runtime::IEvent {};

}  // namespace Game
