#pragma once
// Something exploded near the camera: shake it. Posted without an object.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventCameraShake final : public PFramework::Runtime::IEvent {};

}  // namespace Game
