#include "Options.h"

#include <CLI/CLI.hpp>

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  CLI::App app{"flipride - a 2D physics motorbike game"};
  app.add_flag("--headless", out.headless, "Run without a window or sound, with a fixed frame step");
  app.add_option("--frames", out.frames, "Stop after N frames")->check(CLI::PositiveNumber);
  app.add_option("--seed", out.seed, "Seed of the random source");
  app.add_option("--data-dir", out.dataDir, "Where saves and preferences go");
  app.add_option("--assets", out.assets, "The asset folder")->check(CLI::ExistingDirectory);
  app.add_option("--scene", out.scene, "Build index of the first scene")->check(CLI::NonNegativeNumber);
  app.add_option("--screenshot", out.screenshot, "Write the frame at --at seconds of game time to this PNG, then stop");
  app.add_option("--at", out.at, "Game time of the screenshot, in seconds")->check(CLI::NonNegativeNumber);
  app.add_option("--width", out.width, "Width of the window or headless frame in pixels")->check(CLI::Range(320, 8192));
  app.add_option("--height", out.height, "Height of the window or headless frame in pixels")->check(CLI::Range(200, 8192));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}
