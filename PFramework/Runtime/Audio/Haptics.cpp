/*
 * Reads the switch on each call, so a change acts from the next pulse.
 */
#include "PFramework/Runtime/Audio/Haptics.h"

#include "Engine/Audio/HapticDevice.h"

namespace PFramework::Runtime {

void Haptics::PulseMedium() {
  if (s_enabled) Engine::HapticDevice::PulseMedium();
}

}  // namespace PFramework::Runtime
