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
  app.add_option("--screen", out.screen, "Open the named screen after start-up (menu, levels, settings, ...)")
      ->excludes("--scene");
  app.add_option("--screenshot", out.screenshot, "Write the frame at --at seconds of game time to this PNG, then stop");
  app.add_option("--at", out.at, "Game time of the screenshot, in seconds")->check(CLI::NonNegativeNumber);
  app.add_option("--width", out.width, "Width of the window or headless frame in pixels")->check(CLI::Range(320, 8192));
  app.add_option("--height", out.height, "Height of the window or headless frame in pixels")->check(CLI::Range(200, 8192));
  app.add_option("--sdk-config", out.sdkConfig,
                 "Override the SDK's settings (service addresses, tokens, CA bundle) from this JSON file")
      ->check(CLI::ExistingFile);
  app.add_option("--soak", out.soak, "Ride the game scene at random for this many simulated seconds, headless, "
                 "and report memory growth")->check(CLI::PositiveNumber);
  app.add_option("--level", out.level, "Start the game scene on level N (0 is the first)")->check(CLI::NonNegativeNumber);
  app.add_flag("--challenge", out.challenge, "The level number counts in the challenge levels");
  app.add_option("--checkpoint", out.checkpoint, "Resume the level at its checkpoint K (1 is the first)")
      ->check(CLI::NonNegativeNumber);
  auto* replay = app.add_option("--replay", out.replay, "Play a recorded ride back (its level, seed and controls)")
                     ->check(CLI::ExistingFile);
  auto* autopilot = app.add_flag("--autopilot", out.autopilot, "Let the bot ride");
  app.add_option("--record", out.record, "Save the ride's controls, step by step, to FILE");
  app.add_option("--attempts", out.attempts,
                 "With --autopilot headless: try up to N of the bot's seeds until one finishes")
      ->check(CLI::Range(1, 1000));
  app.add_flag("--result-json", out.resultJson,
               "At the ride's end print one JSON line: level, outcome (finish, crash, timeout), time, flips, "
               "checkpoints, stars");
  app.add_option("--time-limit", out.timeLimit, "Seconds of game time before a ride counts as a timeout")
      ->check(CLI::PositiveNumber);
  replay->excludes(autopilot);
  for (const char* fixedByReplay : {"--level", "--challenge", "--checkpoint", "--seed"})
    replay->excludes(app.get_option(fixedByReplay));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  return std::nullopt;
}
