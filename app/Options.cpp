/*
 * Defines the game's command line: a table binding options to fields of Options, the rules between
 * options, and the order in which outcomes are handled. ParseOptions builds the table over the
 * caller's struct, has CommandLine::Parse fill it, then ranks help above a parse error and a parse
 * error above a conflict. Fields are written during parsing, so after a usage error the struct may
 * be partly filled. Conflicts are judged by which names were given, not by values: "--scene 0"
 * counts as given although 0 is the default.
 */
#include "Options.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "ExitCodes.h"

namespace {

using CommandLine::Must;
using CommandLine::Option;

constexpr float kLongest = 1e7f;  // seconds of game time, some four months: longer is a typo

// One entry per option, in the order --help lists them.
std::vector<Option> Table(Options& o) {
  using namespace CommandLine;
  // Paths the run reads (--assets, --sdk-config, --replay) must already exist and be of the right
  // kind; --data-dir, --screenshot and --record carry no such check, so they may name something
  // not there yet. Level and scene numbers have no tailored upper bound here.
  return {
      Flag("--headless", "Run without a window or sound, with a fixed frame step", o.headless),
      Whole("--frames", "N", "Stop after N frames (a ride too: it then counts as a timeout)", o.frames, 1),
      Whole("--seed", "N", "Seed of the random source (0 to 2^64-1)", o.seed),
      Path("--data-dir", "DIR", "Where saves and preferences go", o.dataDir),
      Path("--assets", "DIR", "The asset folder", o.assets, Must::BeAFolder),
      Whole("--scene", "N", "Build index of the first scene (0 splash, 1 menu, 2 game)", o.scene, 0),
      Text("--screen", "NAME", "Open the named screen after start-up (menu, levels, settings, ...)", o.screen),
      Path("--screenshot", "FILE", "Write the frame at --at seconds of game time to this PNG, then stop", o.screenshot),
      Seconds("--at", "S", "Game time of the screenshot, in seconds (with --screenshot)", o.at, 0.0f, kLongest),
      Whole("--width", "W", "Width of the window or headless frame in pixels", o.width, 320, 8192),
      Whole("--height", "H", "Height of the window or headless frame in pixels", o.height, 200, 8192),
      Path("--sdk-config", "FILE", "Override the SDK's settings (service addresses, tokens, CA bundle) from this "
           "JSON file", o.sdkConfig, Must::BeAFile),
      Seconds("--soak", "S", "Ride the game scene at random for S simulated seconds, headless, and report memory "
              "growth", o.soak, 0.001f, kLongest),
      Flag("--report-first-frame", "In a window: print the moment its first frame was shown, in Unix seconds (for "
           "timing the start)", o.reportFirstFrame),
      Whole("--level", "N", "Start the game scene on level N (0 is the first)", o.level, 0),
      Flag("--challenge", "With --level: N counts in the challenge levels", o.challenge),
      Whole("--checkpoint", "K", "Resume the level at its checkpoint K (1 is the first)", o.checkpoint, 0),
      Path("--replay", "FILE", "Play a recorded ride back (its level, seed and controls)", o.replay, Must::BeAFile),
      Flag("--autopilot", "Let the bot ride", o.autopilot),
      Path("--record", "FILE", "Save the ride's controls, step by step, to FILE", o.record),
      Whole("--attempts", "N", "With --autopilot headless: try up to N of the bot's seeds until one finishes",
            o.attempts, 1, 1000),
      Flag("--result-json", "At the ride's end print one JSON line: level, outcome (finish, crash, timeout), time, "
           "flips, checkpoints, stars", o.resultJson),
      Flag("--verbose", "Print the engine's and the SDK's progress lines too (warnings and errors always print)",
           o.verbose),
      Seconds("--time-limit", "S", "Seconds of game time before a ride counts as a timeout", o.timeLimit, 0.02f,
              kLongest),
  };
}

// Options that make no sense together or alone: the first broken one is reported.
std::string Conflict(const CommandLine::Result& line) {
  // All conditions are evaluated while the list is built; its order only decides which message
  // wins when several rules are broken.
  struct Rule {
    bool broken;
    std::string message;
  };
  auto given = [&](const char* name) { return line.Given(name); };
  // --challenge with --replay is let through here on purpose of the loop below: asking for --level
  // would be misleading, as --replay refuses that too.
  std::vector<Rule> rules = {
      {given("--at") && !given("--screenshot"), "--at needs --screenshot (it says when to take the picture)"},
      {given("--challenge") && !given("--level") && !given("--replay"),
       "--challenge needs --level (it says which list --level counts in)"},
      {given("--screen") && given("--scene"), "--screen and --scene both choose what opens first: give one"},
      {given("--attempts") && !given("--autopilot"), "--attempts needs --autopilot (they are the bot's tries)"},
  };
  // One rule per option, so the message names the one to drop. With "--replay r --seed 5 --level
  // 2" it names --level, which comes earlier in this list.
  for (const char* fixed : {"--autopilot", "--level", "--challenge", "--checkpoint", "--seed"})
    rules.push_back({given("--replay") && given(fixed),
                     std::string("--replay brings its own level, checkpoint, seed and riders: drop ") + fixed});
  for (const Rule& r : rules)
    if (r.broken) return r.message;
  return {};
}

// The codes are typed out as text, not built from ExitCode, so a change to a constant there has to
// be repeated here.
constexpr const char* kFooter =
    "Exit codes: 0 done (a headless ride: finished; a replay: and in its recorded state; a replay of a\n"
    "stopped ride, such as a bug report's: in its recorded state), 1 the run failed,\n"
    "2 a headless or driven ride did not finish (or left its recording), 64 a wrong command line,\n"
    "65 a broken input file (a replay), 74 progress could not be saved, 75 another copy holds the data folder;\n"
    "128+N when signal N ended a headless run.\n";

}  // namespace

// Returns the code instead of exiting, so the caller chooses when to stop. The message comes
// without prefix or line break; both are added here.
int UsageError(const std::string& message) {
  std::fprintf(stderr, "flipride: %s\nRun 'flipride --help' for the options.\n", message.c_str());
  return ExitCode::kUsage;
}

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
  // The entries point into out, and the table is dropped on return, before the caller's struct can
  // go away.
  const std::vector<Option> table = Table(out);
  const CommandLine::Result line = CommandLine::Parse(table, argc, argv);
  // Tested before the error, so "--help --bogus" prints the help and returns 0. With "--bogus
  // --help" parsing stops at the first argument, help is never set, and the result is 64.
  if (line.help) {
    std::fputs(CommandLine::Help("flipride", "flipride - a 2D physics motorbike game", table, kFooter).c_str(), stdout);
    return ExitCode::kOk;
  }
  if (!line.error.empty()) return UsageError(line.error);
  if (const std::string conflict = Conflict(line); !conflict.empty()) return UsageError(conflict);
  // An empty optional means carry on, while a contained 0 means stop with success; callers must
  // test whether there is a value, not whether it is zero.
  return std::nullopt;
}
