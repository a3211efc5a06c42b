#include "Game/Replay/HeadlessRide.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/Autopilot.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/Types/GameTypes.h"

namespace Game {

namespace {
constexpr int kPictureFrames = 90;  // 1.5 s at the fixed frame step: the celebration, before the result opens
}  // namespace

RideRun RideHeadless(const RideRequest& request) {
  RideSetup setup = request.setup;
  if (request.replay) setup = {request.replay->level, request.replay->challenge, request.replay->checkpoint,
                               request.replay->seed};
  std::unique_ptr<RideDriver> driver;
  if (request.makeDriver) driver = request.makeDriver();
  else if (request.replay) driver = std::make_unique<ReplayDriver>(*request.replay);
  else if (request.autopilot) driver = std::make_unique<Autopilot>(request.autopilotSeed);

  if (request.frameDeltas.empty()) throw std::invalid_argument("a ride needs at least one frame length");
  Engine::HeadlessHost host({request.assets, setup.seed, request.frameDeltas.front()});
  RegisterGameTypes();
  if (const std::string problem = setup.Problem(); !problem.empty()) throw RideUnavailable(problem);
  RideSession session(setup, std::move(driver), request.record, request.timeLimit);
  setup.Apply();
  if (!host.LoadScene(GameHelper::kGameScene)) throw std::runtime_error("the game scene does not load");
  host.Step();  // the level is announced when the scene's objects first run
  if (!session.started())
    throw std::runtime_error(std::string("the game scene built no ") + (setup.challenge ? "challenge " : "") +
                             "level " + std::to_string(setup.level));
  // The session counts its own steps against the limit; this is only a backstop.
  const float shortest = *std::min_element(request.frameDeltas.begin(), request.frameDeltas.end());
  const int maxFrames = request.frameLimit.value_or(static_cast<int>(request.timeLimit / std::max(shortest, 1e-4f)) + 600);
  for (int frame = Engine::Time::frameCount();
       frame < maxFrames && !session.ended() && !Engine::Application::quitRequested(); ++frame)
    host.StepFrame(request.frameDeltas[static_cast<size_t>(frame) % request.frameDeltas.size()]);
  session.EndNow();
  // A picture asked for just after the end (the finish's fireworks) is still taken: the scene plays on a
  // little, its result already noted.
  for (int frame = 0; frame < kPictureFrames && Engine::Screenshot::pending(); ++frame)
    host.StepFrame(request.frameDeltas.front());
  RideRun run;
  run.result = *session.result();
  run.recording = session.recording();
  return run;
}

RideRun RideAutopilotUntilFinish(const RideRequest& request, uint64_t firstSeed, int attempts) {
  RideRequest attempt = request;
  attempt.replay = nullptr;
  attempt.autopilot = true;
  RideRun run;
  for (int i = 0; i < attempts; ++i) {
    attempt.autopilotSeed = firstSeed + static_cast<uint64_t>(i);
    run = RideHeadless(attempt);
    // A quit signal ends the attempts too, not just the one riding.
    if (run.result.outcome == RideOutcome::Finish || Engine::Application::quitRequested()) break;
  }
  return run;
}

}  // namespace Game
