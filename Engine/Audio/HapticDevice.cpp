/*
 * Sends pulse requests to one process-wide backend, made on demand, which for a gamepad finds,
 * opens and keeps an SDL controller between pulses.
 */
#include "Engine/Audio/HapticDevice.h"

#include <SDL.h>

namespace Engine {

namespace {
std::unique_ptr<HapticBackend>& Backend() {
  static std::unique_ptr<HapticBackend> backend;
  return backend;
}
}  // namespace

void HapticDevice::PulseMedium() {
  // SetBackend(nullptr) only empties the slot; the rumble itself is made here, at the next pulse.
  if (!Backend()) Backend() = std::make_unique<GamepadRumble>();
  Backend()->PulseMedium();
}

void HapticDevice::SetBackend(std::unique_ptr<HapticBackend> backend) { Backend() = std::move(backend); }

GamepadRumble::GamepadRumble() : sdlReady_(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

GamepadRumble::~GamepadRumble() {
  if (controller_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller_));
  if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GamepadRumble::PulseMedium() {
  if (!sdlReady_) return;
  auto* pad = static_cast<SDL_GameController*>(controller_);
  // A pad unplugged since the last pulse is closed first, which leaves the search below free to
  // take another.
  if (pad && !SDL_GameControllerGetAttached(pad)) {
    SDL_GameControllerClose(pad);
    pad = nullptr;
  }
  for (int i = 0; !pad && i < SDL_NumJoysticks(); ++i)
    if (SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
  controller_ = pad;
  // A medium impact: both motors at about 40 % for 60 ms.
  if (pad) SDL_GameControllerRumble(pad, 0x6600, 0x6600, 60);
}

}  // namespace Engine
