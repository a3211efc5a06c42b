#pragma once
// A banner finished loading. Nothing posts it yet; the menu banner listens.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventAdBannerLoaded final : public PFramework::Runtime::IEvent {};

}  // namespace Game
