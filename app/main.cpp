// flipride: opens a window when there is a display, else rides headless and
// prints a one-line result.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/WindowHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PreferencesBindingStore.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Types/GameTypes.h"
#include "Options.h"

namespace {

constexpr float kFrameDelta = 1.0f / 60.0f;

bool DisplayPresent() {
  return std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// A screenshot ends the run once written; a failed one is the run's failure.
int ScreenshotResult(const Options& options) {
  if (options.screenshot.empty()) return 0;
  if (Engine::Screenshot::written()) return 0;
  std::fprintf(stderr, "flipride: no screenshot written%s%s\n", Engine::Screenshot::error().empty() ? "" : ": ",
               Engine::Screenshot::error().c_str());
  return 1;
}

int RunHeadless(const Options& options) {
  Engine::HeadlessHost host({options.assets, options.seed, kFrameDelta});
  Game::RegisterGameTypes();
  // Headless frames are drawn only for a screenshot, by the software renderer.
  std::unique_ptr<Engine::RenderDevice> device;
  if (!options.screenshot.empty()) {
    device = Engine::RenderDevice::Software(options.width, options.height);
    Engine::RenderDevice::SetCurrent(device.get());
    Engine::Screenshot::Request(options.screenshot, options.at);
  }
  if (!host.LoadScene(options.scene)) return 1;
  const int untilShot = static_cast<int>(std::ceil(options.at / kFrameDelta)) + 2;
  const int frames = options.frames.value_or(options.screenshot.empty() ? 600 : untilShot);
  for (int i = 0; i < frames && !Engine::Application::quitRequested(); ++i) {
    // SIGTERM or SIGINT: stop the ordinary way, so the quit notification saves.
    if (Engine::QuitSignalReceived()) Engine::Application::Quit();
    host.Step();
    if (!options.screenshot.empty() && !Engine::Screenshot::pending() && !options.frames) break;
  }
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  std::printf("flipride: scene %d \"%s\" ran %d frames (%.2f s game time), %zu root objects\n", scene->buildIndex(),
              scene->name().c_str(), Engine::Time::frameCount(), static_cast<double>(Engine::Time::time()),
              scene->rootCount());
  Engine::RenderDevice::SetCurrent(nullptr);
  return ScreenshotResult(options);
}

int RunWindow(const Options& options) {
  Engine::WindowOptions w;
  w.host = {options.assets, options.seed, kFrameDelta};
  w.width = options.width;
  w.height = options.height;
  Engine::WindowHost host(std::move(w));
  Game::RegisterGameTypes();
  // A player's key choices are kept between runs; headless runs use the defaults.
  static Engine::PreferencesBindingStore bindingStore;
  Engine::Input::bindings().SetStore(&bindingStore);
  if (!options.screenshot.empty()) Engine::Screenshot::Request(options.screenshot, options.at);
  if (!host.LoadScene(options.scene)) return 1;
  for (int i = 0; !Engine::Application::quitRequested() && !host.closeRequested(); ++i) {
    if (options.frames && i >= *options.frames) break;
    if (Engine::QuitSignalReceived()) Engine::Application::Quit();
    host.RunFrame();
    if (!options.screenshot.empty() && !Engine::Screenshot::pending() && !options.frames) break;
  }
  return ScreenshotResult(options);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  if (!options.dataDir.empty()) Engine::DataFolder::SetPath(options.dataDir);
  Engine::InstallQuitSignalHandlers();
  const bool window = !options.headless && DisplayPresent();
  Engine::Application::Configure("com.flipride.game", "0.1.0", "flipride", !window);
  try {
    return window ? RunWindow(options) : RunHeadless(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flipride: %s\n", e.what());
    return 1;
  }
}
