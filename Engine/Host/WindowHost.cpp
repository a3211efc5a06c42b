#include "Engine/Host/WindowHost.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <thread>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Input/SdlInput.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/WebSocket.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/ImGuiHost.h"

namespace Engine {
namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
constexpr int kMinWidth = 480;
constexpr int kMinHeight = 270;
// Longest real frame the game is told about: a stall (a drag of the window, a
// debugger) must not arrive as one huge step.
constexpr double kMaxFrameSeconds = 0.25;
constexpr const char* kWidthKey = "window.width";
constexpr const char* kHeightKey = "window.height";
constexpr const char* kFullscreenKey = "window.fullscreen";
WindowHost* s_windowHost = nullptr;  // the one open window
bool s_videoChecked = false;         // Available() left the video system up

}  // namespace

WindowHost::WindowHost(WindowOptions options) : options_(std::move(options)), core_(options_.host) {
  if (SDL_InitSubSystem(kSubsystems) != 0)
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
  ReleaseCheckedVideo();
  windowedWidth_ = options_.width;
  windowedHeight_ = options_.height;
  LoadSettings();
  // The screen's size until the window and its renderer exist (LoadScene makes
  // them beside the first scene): the window's pixels as asked, or the desktop's.
  int wide = windowedWidth_, high = windowedHeight_;
  SDL_DisplayMode desktop{};
  if (fullscreen_ && SDL_GetDesktopDisplayMode(0, &desktop) == 0) wide = desktop.w, high = desktop.h;
  Screen::SetSize(wide, high);
  Screen::SetFullScreen(fullscreen_);
  // The settings' full-screen switch reaches the window through the Screen.
  s_windowHost = this;
  Screen::SetFullScreenHandler([](bool full) {
    if (s_windowHost && s_windowHost->fullscreen_ != full) s_windowHost->ToggleFullscreen();
  });
  SdlInput::OpenControllers();
  lastTick_ = SDL_GetPerformanceCounter();
  // Sound waits for the first frame (none is due before it), so the start has the cores.
  AudioClip::HoldSynthesis(true);
}

bool WindowHost::MakeWindow(std::string& error) {
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Made for OpenGL at once, so the GL renderer need not make the window again;
  // without GL, a plain one for the software renderer.
  for (Uint32 gl : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth_,
                               windowedHeight_, flags | gl);
    if (window_) break;
  }
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  return true;
}

bool WindowHost::LoadScene(int buildIndex) {
  if (device_) return core_.LoadScene(buildIndex);
  // Opening the window and making its renderer take a tenth of a second or
  // two on a software GL driver (far more on a busy machine), so the first
  // scene loads beside them, on a thread of its own: this one makes them,
  // touching nothing but SDL, while the game runs the loading frames there,
  // and the objects waking in them send their art to the picture workers
  // (RenderDevice::framesDrawn). The game goes on here once the scene has loaded.
  struct Coming {
    Coming() { RenderDevice::SetDeviceComing(true); }
    ~Coming() { RenderDevice::SetDeviceComing(false); }
  };
  struct Load {
    HeadlessHost& core;
    int buildIndex;
    bool loaded = false;
    std::exception_ptr failure;
    void Run() {
      try {
        loaded = core.LoadScene(buildIndex);
      } catch (...) {
        failure = std::current_exception();
      }
    }
  } load{core_, buildIndex};
  std::string windowError;
  SDL_Renderer* renderer = nullptr;
  {
    Coming coming;
    // An SDL thread, so what SDL keeps per thread (its error text) goes with it.
    SDL_Thread* loader = SDL_CreateThread(
        [](void* job) {
          static_cast<Load*>(job)->Run();
          return 0;
        },
        "scene load", &load);
    if (!loader) load.Run();
    if (MakeWindow(windowError)) renderer = RenderDevice::MakeWindowRenderer(window_, options_.vsync);
    if (loader) SDL_WaitThread(loader, nullptr);
  }
  if (!window_) throw std::runtime_error(windowError);
  UseRenderer(renderer);
  if (load.failure) std::rethrow_exception(load.failure);
  return load.loaded;
}

void WindowHost::UseRenderer(SDL_Renderer* renderer) {
  device_ = RenderDevice::ForWindow(window_, renderer);
  RenderDevice::SetCurrent(device_.get());
  Screen::SetSize(device_->width(), device_->height());
}

RenderDevice& WindowHost::device() {
  if (!device_) {
    std::string error;
    if (!window_ && !MakeWindow(error)) throw std::runtime_error(error);
    UseRenderer(RenderDevice::MakeWindowRenderer(window_, options_.vsync));
  }
  return *device_;
}

WindowHost::~WindowHost() {
  AudioClip::HoldSynthesis(false);
  Screen::SetFullScreenHandler(nullptr);
  s_windowHost = nullptr;
  SaveSettings();
  // Requests still in flight are dropped, so quitting never waits for the network.
  Http::CancelAll();
  WebSocket::CloseAll();
  SdlInput::CloseControllers();
  if (RenderDevice::current() == device_.get()) RenderDevice::SetCurrent(nullptr);
  device_.reset();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void WindowHost::LoadSettings() {
  if (!options_.rememberSize || !Preferences::HasKey(kWidthKey)) return;
  windowedWidth_ = std::clamp(Preferences::GetInt(kWidthKey, options_.width), kMinWidth, 16384);
  windowedHeight_ = std::clamp(Preferences::GetInt(kHeightKey, options_.height), kMinHeight, 16384);
  fullscreen_ = Preferences::GetInt(kFullscreenKey, 0) != 0;
}

void WindowHost::SaveSettings() const {
  if (!options_.rememberSize) return;
  Preferences::SetInt(kWidthKey, windowedWidth_);
  Preferences::SetInt(kHeightKey, windowedHeight_);
  Preferences::SetInt(kFullscreenKey, fullscreen_ ? 1 : 0);
}

void WindowHost::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  Screen::SetFullScreen(fullscreen_);
}

void WindowHost::SetBackground(bool background) {
  if (background_ == background) return;
  background_ = background;
  // In the phone engine's order: focus goes before the pause, the pause ends before focus returns.
  if (background) {
    Application::NotifyFocus(false);
    Application::NotifyPause(true);
  } else {
    Application::NotifyPause(false);
    Application::NotifyFocus(true);
    lastTick_ = SDL_GetPerformanceCounter();  // the time away is not game time
    if (pacer_) pacer_->Restart();
  }
}

bool WindowHost::Available(std::string& why) {
  ReleaseCheckedVideo();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // Without a display server SDL falls back to drivers that show nothing; a
  // game running there would be invisible. Tests ask for them by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  const bool ok = !invisible || (asked && driver == asked);
  if (!ok) {
    const char* display = SDL_getenv("DISPLAY");
    why = std::string("no display server answers") + (display ? std::string(" at DISPLAY=") + display : "");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // Kept up for the window about to open: connecting to the display again would cost as much once more.
  s_videoChecked = true;
  return true;
}

void WindowHost::ReleaseCheckedVideo() {
  if (!s_videoChecked) return;
  s_videoChecked = false;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowHost::HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      device().Resize(e.data1, e.data2);
      Screen::SetSize(device_->width(), device_->height());
      if (!fullscreen_) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
      break;
    // Shown and hidden are left out: some video drivers (dummy) flip them
    // without meaning; focus and minimising are what a player does. A window
    // that only lost focus is still seen: the game hears it (a ride opens its
    // pause) and goes on drawing. A minimised one stops.
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!background_) Application::NotifyFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (!background_) Application::NotifyFocus(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      SetBackground(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SetBackground(false);
      break;
    default:
      break;
  }
}

void WindowHost::PumpEvents() {
  SDL_Event e;
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      closeRequested_ = true;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(e.window);
      SDL_GetWindowSize(window_, &w, &h);
      continue;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat &&
        (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
         (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
      ToggleFullscreen();
      continue;
    }
    // An open debug panel keeps the pointer and keys it is using from the game.
    if (UI::ImGuiHost::ProcessEvent(e)) continue;
    // Pointer positions are in drawable pixels, the space cameras and the UI draw in.
    int dw = device().width(), dh = device_->height();
    if (w > 0 && h > 0 && (dw != w || dh != h)) {
      if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
        e.button.x = e.button.x * dw / w;
        e.button.y = e.button.y * dh / h;
      } else if (e.type == SDL_MOUSEMOTION) {
        e.motion.x = e.motion.x * dw / w;
        e.motion.y = e.motion.y * dh / h;
      }
    }
    SdlInput::Handle(e, dw, dh);
  }
}

void WindowHost::Pace() {
  const int fps = Application::targetFrameRate();
  if (!pacer_ || fps != pacedFps_) {
    SDL_DisplayMode mode{};
    const int refresh =
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 ? mode.refresh_rate : 0;
    pacer_.emplace(fps, device().vsync(), refresh);
    pacedFps_ = fps;
  }
  const auto now = FramePacer::Clock::now();
  const auto wake = pacer_->Next(now);
  // One sleep to the deadline: the scheduler wakes us within a fraction of a
  // millisecond, and spinning for the rest would only burn a core.
  if (wake > now) std::this_thread::sleep_until(wake);
}

void WindowHost::RunFrame() {
  PumpEvents();
  // SIGTERM or SIGINT ends the game as closing the window does.
  if (closeRequested_ || QuitSignalReceived()) Application::Quit();
  if (background_) {
    SDL_WaitEventTimeout(nullptr, 100);  // nothing runs while in the background
    return;
  }
  uint64_t now = SDL_GetPerformanceCounter();
  double seconds = static_cast<double>(now - lastTick_) / static_cast<double>(SDL_GetPerformanceFrequency());
  lastTick_ = now;
  RenderDevice& shown = device();
  PlayerLoop::Frame(static_cast<float>(std::min(seconds, kMaxFrameSeconds)));
  shown.Present();
  if (framesShown_++ == 0) {
    firstShownAt_ = std::chrono::system_clock::now();
    AudioClip::HoldSynthesis(false);
  }
  Pace();
}

}  // namespace Engine
