/*
 * Translates SDL events into calls on Input, keeping two maps between events: SDL finger ids to
 * small pointer numbers, and SDL instance ids to open controllers. Handle fills and empties both
 * as fingers and devices come and go; OpenControllers adds what is already plugged in, and
 * CloseControllers closes the controllers and forgets both maps. The maps have no lock, so the
 * calls belong on one thread.
 */
#include "Engine/Input/SdlInput.h"

#include <SDL_gamecontroller.h>

#include <algorithm>
#include <map>

#include "Engine/Input/Input.h"

namespace Engine {
namespace {

std::map<SDL_FingerID, int>& Fingers() {
  static std::map<SDL_FingerID, int> fingers;
  return fingers;
}

std::map<SDL_JoystickID, SDL_GameController*>& Controllers() {
  static std::map<SDL_JoystickID, SDL_GameController*> controllers;
  return controllers;
}

// Fingers get the smallest free number, so pointer ids stay small and reused.
int FingerNumber(SDL_FingerID id, bool allocate) {
  auto& f = Fingers();
  if (auto it = f.find(id); it != f.end()) return it->second;
  // -2 is neither a finger number nor kMouse (-1), so Handle can drop a move or lift whose touch
  // has no entry.
  if (!allocate) return -2;
  int n = 0;
  // Tries 0, 1, 2 and so on until no finger holds the number: with 0 and 2 taken, 0 fails and 1 is
  // returned.
  for (bool taken = true; taken;) {
    taken = false;
    for (const auto& [fid, num] : f) taken = taken || num == n;
    if (taken) ++n;
  }
  f[id] = n;
  return n;
}

void Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  // Keyed by instance id, because device indices shift as devices come and go and the removal
  // event names the instance.
  if (SDL_GameController* c = SDL_GameControllerOpen(deviceIndex))
    Controllers()[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& e, int width, int height) {
  const float h = static_cast<float>(height);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as fingers too; their mouse copies would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      Input::InjectPointer({PointerEvent::kMouse, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            {static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)}, {}});
      return true;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      Input::InjectPointerMove(PointerEvent::kMouse, {static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)});
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int n = FingerNumber(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (n < 0) return true;
      PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                    : PointerPhase::Move;
      // Finger positions run from 0 to 1 with y down, unlike the mouse's pixels: in an 800 by 600
      // window (0.25, 0.25) becomes (200, 450).
      Vector2 pos{e.tfinger.x * static_cast<float>(width), (1.0f - e.tfinger.y) * h};
      Input::InjectPointer({n, phase, pos, {}});
      // Freed only after the Up has gone out under this number; the next touch may then take it.
      if (e.type == SDL_FINGERUP) Fingers().erase(e.tfinger.fingerId);
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;
      Input::InjectKey(static_cast<int>(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Input::InjectGamepadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: {
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      // The event carries one axis but the stick is injected as a pair, so both axes are read from
      // the controller itself.
      SDL_GameController* c = SDL_GameControllerFromInstanceID(e.caxis.which);
      if (!c) return true;
      auto axis = [c](SDL_GameControllerAxis a) {
        // Raw values run from -32768 to 32767, so the lowest one divides to just under -1 and
        // needs the clamp.
        return std::clamp(static_cast<float>(SDL_GameControllerGetAxis(c, a)) / 32767.0f, -1.0f, 1.0f);
      };
      // SDL's y grows downwards; ours up.
      Input::InjectGamepadStick({axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY)});
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index; in the removal event below it is an instance id, the key
      // of the map.
      Open(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = Controllers().find(e.cdevice.which); it != Controllers().end()) {
        SDL_GameControllerClose(it->second);
        Controllers().erase(it);
      }
      return true;
    default:
      return false;
  }
}

void SdlInput::OpenControllers() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void SdlInput::CloseControllers() {
  for (auto& [id, c] : Controllers()) SDL_GameControllerClose(c);
  Controllers().clear();
  // Fingers still down lose their numbers, so their later moves and lifts are ignored until they
  // touch again.
  Fingers().clear();
}

}  // namespace Engine
