#pragma once
// The bike reached the tutorial's spin point. Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventTutorial final : public PFramework::Runtime::IEvent {};

}  // namespace Game
