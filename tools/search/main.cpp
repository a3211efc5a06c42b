// Searches for a fast ride of one level on the headless engine and saves it
// as a replay (see RideSearch.h). tools/levels/record_skilled.py runs it for
// every level, several at a time, and sets the star times from the rides.
//
//   flipride_search --level 7 [--challenge] --out Level07.replay [--state cache/Level07]
//                   [--start assets/replays/Level07.replay] [--tempers 24] [--rollouts 1] [--segments 50,25]
//                   [--minutes M]
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Game/Replay/HeadlessRide.h"
#include "tools/search/RideSearch.h"

namespace {

constexpr int kUsage = 64;

// Frame lengths the ride found is checked at: the headless rate, a slow window's, and an uneven one
// with stalls.
const std::vector<std::vector<float>> kCheckPaces = {
    {1.0f / 60.0f}, {1.0f / 20.0f}, {1.0f / 240.0f, 1.0f / 20.0f, 0.3f, 1.0f / 45.0f, 1.0f / 90.0f, 0.05f, 0.5f}};

int Usage() {
  std::fprintf(stderr,
               "usage: flipride_search --level N [--challenge] --out FILE [--state FILE] [--start REPLAY]\n"
               "                       [--assets DIR] [--tempers N] [--rollouts N] [--segments STEPS,STEPS...]\n"
               "                       [--minutes M]\n");
  return kUsage;
}

}  // namespace

int main(int argc, char** argv) {
  Search::SearchOptions options;
  std::filesystem::path out, start;
  bool haveLevel = false;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      const bool hasValue = i + 1 < argc;
      if (arg == "--challenge") options.setup.challenge = true;
      else if (!hasValue) return Usage();
      else if (arg == "--level") options.setup.level = std::stoi(argv[++i]), haveLevel = true;
      else if (arg == "--out") out = argv[++i];
      else if (arg == "--state") options.state = argv[++i];
      else if (arg == "--start") start = argv[++i];
      else if (arg == "--assets") options.assets = argv[++i];
      else if (arg == "--tempers") options.tempers = std::stoi(argv[++i]);
      else if (arg == "--rollouts") options.rollouts = std::stoi(argv[++i]);
      else if (arg == "--minutes")
        options.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::lround(60 * std::stod(argv[++i])));
      else if (arg == "--segments") {
        options.segments.clear();
        std::istringstream list(argv[++i]);
        for (std::string part; std::getline(list, part, ',');) options.segments.push_back(std::stoi(part));
      } else return Usage();
    }
  } catch (const std::exception&) {
    return Usage();
  }
  if (!haveLevel || out.empty() || options.setup.level < 0) return Usage();

  try {
    if (!start.empty() && std::filesystem::exists(start)) {
      Game::Replay given = Game::Replay::Load(start);
      if (given.level == options.setup.level && given.challenge == options.setup.challenge && given.checkpoint == 0)
        options.start = std::move(given);
    }
    Search::RideSearch search(options, [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    Search::Ride best = search.Run();
    // Saved only once it plays back to the same end, flips and scored time as a replay at the game's
    // own pace and at a busy window's coarse, uneven ones.
    std::optional<Game::RideResult> first;
    for (const std::vector<float>& pace : kCheckPaces) {
      Game::RideRequest check;
      check.replay = &best.replay;
      check.assets = options.assets;
      check.frameDeltas = pace;
      const Game::RideResult played = Game::RideHeadless(check).result;
      if (played.outcome != Game::RideOutcome::Finish || played.hash != best.replay.hash ||
          (first && (played.flips != first->flips || played.time != first->time))) {
        std::fprintf(stderr, "the ride found does not play back the same as a replay; nothing saved\n");
        return EXIT_FAILURE;
      }
      if (!first) first = played;
    }
    best.replay.Save(out);
    std::printf("%s\n", first->ToJson().c_str());
    return EXIT_SUCCESS;
  } catch (const Game::RideUnavailable& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return kUsage;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return EXIT_FAILURE;
  }
}
