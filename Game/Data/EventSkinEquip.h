#pragma once
// The worn skin changed (unlock-and-equip, or an owned skin picked in the
// shop). Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventSkinEquip final : public PFramework::Runtime::IEvent {};

}  // namespace Game
