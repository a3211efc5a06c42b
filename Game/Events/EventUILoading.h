#pragma once
// The menu's loading screen finished. Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventUILoading final : public PFramework::Runtime::IEvent {};

}  // namespace Game
