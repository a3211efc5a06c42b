#pragma once
// Runs the game in an SDL window: the real frame time, the window's events as
// input, frame pacing at Application::targetFrameRate (vsync when the display
// offers it), pause while the window is minimised (losing focus is only told), fullscreen on F11
// and Alt+Enter, and the window's size kept between runs. Scene set-up is the
// headless host's, so both run the same start-up. The window and its renderer
// are made while the first scene loads, and the workers rasterise its art.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Host/FramePacer.h"
#include "Engine/Host/HeadlessHost.h"

namespace Engine {

class RenderDevice;

struct WindowOptions {
  HostOptions host;
  std::string title = "flipride";
  int width = 1280;  // used when no size was remembered
  int height = 720;
  bool vsync = true;
  bool rememberSize = true;  // keep the size and fullscreen choice in the preferences
};

class WindowHost {
 public:
  // Whether a window would be seen: the video system starts on a real
  // display, not on one of SDL's invisible fallbacks. Else says why. A yes
  // leaves the video system up for the window (ReleaseCheckedVideo if none follows).
  static bool Available(std::string& why);
  static void ReleaseCheckedVideo();
  // Throws std::runtime_error when the video system cannot start; the window
  // opens with the first LoadScene (which throws it when none can be opened).
  explicit WindowHost(WindowOptions options);
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool LoadScene(int buildIndex);
  // One frame: events, the player loop with the real elapsed time, present, pacing.
  void RunFrame();
  // Frames presented so far; when the first was (the system clock).
  int framesShown() const { return framesShown_; }
  std::chrono::system_clock::time_point firstShownAt() const { return firstShownAt_; }
  void ToggleFullscreen();
  bool closeRequested() const { return closeRequested_; }

  SDL_Window* window() const { return window_; }  // null until the first LoadScene
  RenderDevice& device();
  HeadlessHost& core() { return core_; }

 private:
  void PumpEvents();
  void HandleWindowEvent(const SDL_WindowEvent& e);
  void SetBackground(bool background);
  void LoadSettings();
  void SaveSettings() const;
  void Pace();
  bool MakeWindow(std::string& error);
  void UseRenderer(SDL_Renderer* renderer);

  WindowOptions options_;
  HeadlessHost core_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  bool fullscreen_ = false;
  bool background_ = false;
  bool closeRequested_ = false;
  uint64_t lastTick_ = 0;
  std::optional<FramePacer> pacer_;  // made for the frame rate asked, again when it changes
  int pacedFps_ = 0;
  int framesShown_ = 0;
  std::chrono::system_clock::time_point firstShownAt_;
};

}  // namespace Engine
