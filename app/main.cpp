// flipride: opens a window when there is a display, else rides headless and
// prints a one-line result.
#include <cstdio>
#include <cstdlib>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Types/GameTypes.h"
#include "Options.h"

namespace {

int RunHeadless(const Options& options) {
  Engine::HeadlessHost host({options.assets, options.seed, 1.0f / 60.0f});
  Game::RegisterGameTypes();
  if (!host.LoadScene(options.scene)) return 1;
  const int frames = options.frames.value_or(600);
  for (int i = 0; i < frames && !Engine::Application::quitRequested(); ++i) host.Step();
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  std::printf("flipride: scene %d \"%s\" ran %d frames (%.2f s game time), %zu root objects\n", scene->buildIndex(),
              scene->name().c_str(), Engine::Time::frameCount(), static_cast<double>(Engine::Time::time()),
              scene->rootCount());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  Engine::Application::Configure("com.flipride.game", "0.1.0", "flipride", true);
  try {
    return RunHeadless(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flipride: %s\n", e.what());
    return 1;
  }
}
