// flipride: opens a window when there is a display, else runs headless and
// prints a one-line result. With a ride option (--level, --replay,
// --autopilot, ...) it rides one level of the game scene and reports it.
#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Host/WindowHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PreferencesBindingStore.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Platform/ScratchFolder.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Ads/AdsConsentForm.h"
#include "Game/Debug/DebugPanel.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/Autopilot.h"
#include "Game/Replay/HeadlessRide.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/Replay/RideRecorder.h"
#include "Game/Toast/SaveProblemToast.h"
#include "Game/Types/GameTypes.h"
#include "Game/UI/ScreenRegistry.h"
#include "ExitCodes.h"
#include "Options.h"
#include "PFramework/Runtime/Data/PDataHelper.h"
#include "Soak.h"
#include "VantorSdk/Config/VantorConfig.h"

namespace {

constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr double kEndLinger = 2.5;  // seconds a driven ride stays on screen after its end

bool DisplayPresent() {
  return std::getenv("SDL_VIDEODRIVER") || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// A screenshot ends the run once written; a failed one is the run's failure.
int ScreenshotResult(const Options& options) {
  if (options.screenshot.empty()) return 0;
  if (Engine::Screenshot::written()) return 0;
  std::fprintf(stderr, "flipride: no screenshot written%s%s\n", Engine::Screenshot::error().empty() ? "" : ": ",
               Engine::Screenshot::error().c_str());
  return ExitCode::kFailed;
}

using Screen = Game::ScreenRegistry::Screen;

// The screen --screen names, or null (also for an unknown name, which is reported).
const Screen* ChosenScreen(const Options& options, bool& unknown) {
  unknown = false;
  if (options.screen.empty()) return nullptr;
  Game::RegisterGameScreens();
  const Screen* screen = Game::ScreenRegistry::Find(options.screen);
  if (!screen) {
    std::fprintf(stderr, "flipride: no screen named '%s'; the screens are: %s\n", options.screen.c_str(),
                 Game::ScreenRegistry::Names().c_str());
    unknown = true;
  }
  return screen;
}

int FirstScene(const Options& options, const Screen* screen) { return screen ? screen->scene : options.scene; }

// The screen opens once its scene has run a frame, so its objects are awake.
template <class StepFrame>
void OpenScreen(const Screen* screen, StepFrame step) {
  if (!screen || !screen->open) return;
  step();
  screen->open();
}

int RunHeadless(const Options& options, const Screen* screen) {
  Engine::HeadlessHost host({options.assets, options.seed, kFrameDelta});
  Game::RegisterGameTypes();
  // Headless frames are drawn only for a screenshot, by the software renderer.
  std::unique_ptr<Engine::RenderDevice> device;
  if (!options.screenshot.empty()) {
    device = Engine::RenderDevice::Software(options.width, options.height);
    Engine::RenderDevice::SetCurrent(device.get());
    Engine::Screenshot::Request(options.screenshot, options.at);
  }
  if (!host.LoadScene(FirstScene(options, screen))) return ExitCode::kFailed;
  OpenScreen(screen, [&] { host.Step(); });
  const int untilShot = static_cast<int>(std::ceil(options.at / kFrameDelta)) + 2;
  // The frames that loaded the scene count too: --frames 600 runs 600 in all.
  const int frames = options.frames.value_or(options.screenshot.empty() ? 600 : untilShot);
  while (Engine::Time::frameCount() < frames && !Engine::Application::quitRequested()) {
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

// The ride the options ask for; a replay brings its own level and seed.
struct RideChoice {
  Game::RideSetup setup;
  std::optional<Game::Replay> replay;
};

// A broken input file: the run stops with ExitCode::kBadInput.
struct BadInput : std::runtime_error {
  using std::runtime_error::runtime_error;
};

RideChoice ChooseRide(const Options& options) {
  RideChoice choice;
  if (!options.replay.empty()) {
    try {
      choice.replay = Game::Replay::Load(options.replay);
    } catch (const std::exception& e) {
      throw BadInput(e.what());
    }
    const Game::Replay& r = *choice.replay;
    choice.setup = {r.level, r.challenge, r.checkpoint, r.seed};
  } else {
    // Without --level, the level the game data holds as current.
    choice.setup = {options.level.value_or(-1), options.challenge, options.checkpoint, options.seed};
  }
  return choice;
}

// A ride the build does not have: a mistyped --level or --checkpoint, or a
// replay recorded on a level this build lacks.
int RideUnavailable(const Options& options, const std::string& problem) {
  if (options.replay.empty()) return UsageError(problem);
  std::fprintf(stderr, "flipride: %s was recorded on a ride this build does not have: %s\n", options.replay.c_str(),
               problem.c_str());
  return ExitCode::kBadInput;
}

// The outcome's name; the names are string literals, so null-terminated.
const char* Name(Game::RideOutcome outcome) { return Game::ToString(outcome).data(); }

// Prints the result, saves the recording, and tells whether a replay still
// rides as recorded. 0: finished (a replay: and matched); 2 otherwise.
int ReportRide(const Options& options, const RideChoice& choice, const Game::RideResult& result,
               const Game::Replay& recording) {
  if (options.resultJson) {
    std::printf("%s\n", result.ToJson().c_str());
  } else {
    // A timeout is told by the time ridden; the level timer never ran if nobody set off.
    const double ridden = static_cast<double>(result.steps) * Engine::Time::fixedDeltaTime();
    char when[96];
    if (result.outcome != Game::RideOutcome::Timeout)
      std::snprintf(when, sizeof when, "in %.2f s", static_cast<double>(result.time));
    else if (result.time > 0.0f)
      std::snprintf(when, sizeof when, "after %.2f s (level timer %.2f s)", ridden, static_cast<double>(result.time));
    else
      std::snprintf(when, sizeof when, "after %.2f s without setting off", ridden);
    std::printf("flipride: level %d%s: %s %s, %d flips, %d checkpoints, %d stars\n", result.level,
                result.challenge ? " (challenge)" : "", Name(result.outcome), when, result.flips, result.checkpoints,
                result.stars);
  }
  std::fflush(stdout);
  if (!options.record.empty()) {
    recording.Save(options.record);
    if (result.outcome != Game::RideOutcome::Finish)
      std::fprintf(stderr, "flipride: recorded a ride that did not finish (%s) to %s\n", Name(result.outcome),
                   options.record.c_str());
  }
  if (choice.replay) {
    const Game::Replay& r = *choice.replay;
    if (r.outcome != result.outcome || r.hash != result.hash) {
      std::fprintf(stderr, "flipride: %s no longer rides as recorded: it ended in %s (state %016llx), now in %s "
                   "(state %016llx)\n", options.replay.c_str(), Name(r.outcome),
                   static_cast<unsigned long long>(r.hash), Name(result.outcome),
                   static_cast<unsigned long long>(result.hash));
      return ExitCode::kRideNotFinished;
    }
    // A ride stopped on purpose (a bug report, a time limit) is done when it ends where it stopped.
    if (r.outcome == Game::RideOutcome::Timeout) return ExitCode::kOk;
  }
  return result.outcome == Game::RideOutcome::Finish ? ExitCode::kOk : ExitCode::kRideNotFinished;
}

int RunRideHeadless(const Options& options) {
  RideChoice choice = ChooseRide(options);
  std::unique_ptr<Engine::RenderDevice> device;
  if (!options.screenshot.empty()) {
    device = Engine::RenderDevice::Software(options.width, options.height);
    Engine::RenderDevice::SetCurrent(device.get());
    Engine::Screenshot::Request(options.screenshot, options.at);
  }
  Game::RideRequest request;
  request.setup = choice.setup;
  request.replay = choice.replay ? &*choice.replay : nullptr;
  request.autopilotSeed = options.seed;
  request.assets = options.assets;
  // A picture of the ride ends it once taken: every headless frame is drawn
  // meanwhile, which is slow.
  const bool shotOnly = !options.screenshot.empty();
  request.timeLimit = shotOnly ? std::min(options.timeLimit, options.at + 0.1f) : options.timeLimit;
  request.record = !options.record.empty();
  request.frameLimit = options.frames;
  Game::RideRun run;
  try {
    if (options.autopilot) {
      run = Game::RideAutopilotUntilFinish(request, options.seed, options.attempts);
    } else {
      // A replay, or nobody at the buttons: the bike stands until the time limit.
      request.autopilot = false;
      run = Game::RideHeadless(request);
    }
  } catch (const Game::RideUnavailable& e) {
    return RideUnavailable(options, e.what());
  }
  Engine::RenderDevice::SetCurrent(nullptr);
  const int code = ReportRide(options, choice, run.result, run.recording);
  if (shotOnly) return ScreenshotResult(options);
  return code;
}

// On the system clock, so a script timing the start can set it against the moment it launched the game.
void ReportFirstFrame(const Engine::WindowHost& host) {
  const auto since = host.firstShownAt().time_since_epoch();
  const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
  std::printf("flipride: first frame shown at %lld.%06lld\n", micros / 1000000, micros % 1000000);
  std::fflush(stdout);
}

int RunWindow(const Options& options, const Screen* screen) {
  Engine::WindowOptions w;
  w.host = {options.assets, options.seed, kFrameDelta};
  w.width = options.width;
  w.height = options.height;
  std::optional<RideChoice> choice;
  if (options.ride()) {
    choice = ChooseRide(options);
    w.host.seed = choice->setup.seed;
  }
  Engine::WindowHost host(std::move(w));
  Game::RegisterGameTypes();
  if (choice)
    if (const std::string problem = choice->setup.Problem(); !problem.empty()) return RideUnavailable(options, problem);
  // A player at the window answers the advert consent question on first launch;
  // driven rides and headless runs have no one to ask, so they load no adverts.
  if (!options.ride()) Game::AdsConsentForm::Install(Game::GameHelper::kMenuScene);
  // The player's own rides are recorded from each level's start (a driven
  // ride has its session already), so a ride can be kept as a replay.
  if (!options.ride()) Game::RideRecorder::Install();
  // ... and the recording goes with the run, while what it talks to is alive,
  // not among the statics at exit in whatever order they fall.
  struct RecorderRemoval {
    ~RecorderRemoval() { Game::RideRecorder::Uninstall(); }
  } recorderRemoval;
  // A player's key choices are kept between runs; headless runs use the defaults.
  static Engine::PreferencesBindingStore bindingStore;
  Engine::Input::bindings().SetStore(&bindingStore);
  std::string audioError;
  if (!Engine::Audio::OpenSpeakers(audioError)) std::fprintf(stderr, "flipride: no sound: %s\n", audioError.c_str());
  if (!options.screenshot.empty()) Engine::Screenshot::Request(options.screenshot, options.at);

  // A ride: the bot or the replay at the buttons, or the player with a watcher.
  std::unique_ptr<Game::RideSession> ride;
  if (choice) {
    std::unique_ptr<Game::RideDriver> driver;
    if (choice->replay) driver = std::make_unique<Game::ReplayDriver>(*choice->replay);
    else if (options.autopilot) driver = std::make_unique<Game::Autopilot>(options.seed);
    const bool driven = driver != nullptr;
    ride = std::make_unique<Game::RideSession>(choice->setup, std::move(driver), !options.record.empty(),
                                               driven ? options.timeLimit : 1e9f);
    choice->setup.Apply();
  }
  if (!host.LoadScene(ride ? Game::GameHelper::kGameScene : FirstScene(options, screen))) return ExitCode::kFailed;
  if (!ride) OpenScreen(screen, [&] { host.RunFrame(); });
  int code = 0;
  bool reported = false;
  bool firstReported = false;
  double quitAt = -1.0;
  for (int i = 0; !Engine::Application::quitRequested() && !host.closeRequested(); ++i) {
    if (options.frames && i >= *options.frames) break;
    host.RunFrame();
    if (options.reportFirstFrame && !firstReported && host.framesShown() > 0) {
      ReportFirstFrame(host);
      firstReported = true;
    }
    if (!options.screenshot.empty() && !Engine::Screenshot::pending() && !options.frames) break;
    if (ride && ride->ended() && !reported) {
      reported = true;
      const int rideCode = ReportRide(options, *choice, *ride->result(), ride->recording());
      // A bot's or a replay's ride closes after a moment on its end, and its
      // outcome is the exit code; a player plays on.
      if (choice->replay || options.autopilot) {
        code = rideCode;
        quitAt = Engine::Time::realtimeSinceStartup() + kEndLinger;
      }
    }
    if (quitAt >= 0.0 && Engine::Time::realtimeSinceStartup() >= quitAt) break;
  }
  Engine::Audio::UseDevice(nullptr);
  const int shot = ScreenshotResult(options);
  return shot ? shot : code;
}

}  // namespace

int main(int argc, char** argv) {
  // Large blocks (a picture being rasterised, a song's scratch tracks) are
  // mapped on their own and go back to the system when freed. By default the
  // allocator raises this bound after the first such free, and the scratch of
  // every later load then stays in the heap for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  Options options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  // A player sees warnings and errors; the start-up's progress lines are for whoever asks.
  if (!options.verbose) Engine::Debug::set_printLevel(Engine::LogType::Warning);
  // The testers' panel answers the debug popup's ten taps.
  Game::DebugPanel::Install();
  bool unknownScreen = false;
  const Screen* screen = ChosenScreen(options, unknownScreen);
  if (unknownScreen) return ExitCode::kUsage;
  if (std::string error; !options.sdkConfig.empty() && !Vantor::VantorConfig::LoadOverrides(options.sdkConfig, error)) {
    std::fprintf(stderr, "flipride: %s\n", error.c_str());
    return ExitCode::kBadInput;
  }
  Engine::InstallQuitSignalHandlers();
  bool window = !options.headless && !options.soak && DisplayPresent();
  if (std::string why; window && !Engine::WindowHost::Available(why)) {
    // Over ssh DISPLAY is often set with nothing behind it.
    std::fprintf(stderr, "flipride: no window (%s): running headless instead\n", why.c_str());
    window = false;
  }
  try {
    // A headless run is a tool's run: unless told where, it keeps its saves
    // (a finish unlocks, scores, pays) out of the player's.
    std::optional<Engine::ScratchFolder> scratch;
    if (!window && options.dataDir.empty()) options.dataDir = scratch.emplace().path();
    if (!options.dataDir.empty()) Engine::DataFolder::SetPath(options.dataDir);
    // A second copy on the same folder stops rather than play on a scratch
    // folder: the player would lose whatever that copy earned.
    std::string lockError;
    const Engine::DataFolder::LockResult lock = Engine::DataFolder::Lock(lockError);
    if (lock == Engine::DataFolder::LockResult::InUse) {
      const std::string message = lockError + ". Close it first, or give this one its own --data-dir.";
      std::fprintf(stderr, "flipride: %s\n", message.c_str());
      if (window) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "flipride", message.c_str(), nullptr);
      return ExitCode::kFolderInUse;
    }
    if (lock == Engine::DataFolder::LockResult::Unusable)
      std::fprintf(stderr, "flipride: progress cannot be saved: %s\n", lockError.c_str());
    Game::SaveProblemToast::Install(lock == Engine::DataFolder::LockResult::Unusable ? lockError : std::string());
    // The version text is in the form the event log numbers builds by: 1.N.
    Engine::Application::Configure("com.flipride.game", "1.1", "flipride", !window);
    int code = 0;
    if (options.soak) code = RunSoak(options);
    else if (window) code = RunWindow(options, screen);
    else code = options.ride() ? RunRideHeadless(options) : RunHeadless(options, screen);
    // A tool's run cut short by a signal says so in its exit status, as if the signal had ended it.
    if (!window && Engine::QuitSignalNumber()) code = 128 + Engine::QuitSignalNumber();
    // The saves ran when the host quit.
    if (const std::string problem = PFramework::Runtime::PDataHelper::SaveProblem(); !problem.empty()) {
      std::fprintf(stderr, "flipride: progress could not be saved: %s\n", problem.c_str());
      if (code == 0) code = ExitCode::kNotSaved;
    }
    return code;
  } catch (const BadInput& e) {
    std::fprintf(stderr, "flipride: %s\n", e.what());
    return ExitCode::kBadInput;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "flipride: %s\n", e.what());
    return ExitCode::kFailed;
  }
}
