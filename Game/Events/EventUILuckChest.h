#pragma once
// A lucky chest was opened; the chests still closed now ask for an advert.
// Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventUILuckChest final : public PFramework::Runtime::IEvent {};

}  // namespace Game
