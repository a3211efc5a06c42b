#pragma once
// The device's haptic pulse. On the desktop a medium pulse is a short rumble
// of the first connected gamepad; with none connected it does nothing. Tests
// put their own backend in to see the requests.
#include <memory>

namespace Engine {

class HapticBackend {
 public:
  virtual ~HapticBackend() = default;
  virtual void PulseMedium() = 0;
};

class HapticDevice {
 public:
  static void PulseMedium();
  // Replaces the backend; null puts the gamepad rumble back.
  static void SetBackend(std::unique_ptr<HapticBackend> backend);
};

// Rumbles the first game controller SDL knows of.
class GamepadRumble : public HapticBackend {
 public:
  GamepadRumble();
  ~GamepadRumble() override;
  void PulseMedium() override;

 private:
  bool sdlReady_ = false;
  void* controller_ = nullptr;  // SDL_GameController, opened on the first pulse that finds one
};

}  // namespace Engine
