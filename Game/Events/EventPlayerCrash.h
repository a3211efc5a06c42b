#pragma once
// The rider crashed. Posted without an object, normally twice per crash (the
// crash presentation posts again from inside the first post).
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventPlayerCrash final : public PFramework::Runtime::IEvent {};

}  // namespace Game
