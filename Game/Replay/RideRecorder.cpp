#include "Game/Replay/RideRecorder.h"

#include <memory>

#include "Engine/Core/Random.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

namespace {

// The player rides until they stop: no time limit worth the name.
constexpr float kNoTimeLimit = 1e9f;

class Recorder {
 public:
  Recorder() {
    PFramework::Runtime::StaticBus<EventLevelConstruct>::Subscribe(this, &Recorder::StaticBus_LevelConstruct);
  }
  ~Recorder() {
    PFramework::Runtime::StaticBus<EventLevelConstruct>::Unsubscribe(this, &Recorder::StaticBus_LevelConstruct);
  }
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  const RideSession* Current() const { return session_.get(); }

  // The session hears the same post too; whichever of the two runs first,
  // the restarted session takes this level once.
  void StaticBus_LevelConstruct(const EventLevelConstruct* event) {
    if (!event->Level() || !event->PlayerTransform()) return;
    const uint64_t seed = (static_cast<uint64_t>(Engine::Random::NextUInt()) << 32) | Engine::Random::NextUInt();
    Engine::Random::InitState(seed);
    const RideSetup setup{DataGame::LevelIndex(), DataGame::LevelChallenge(), DataGame::LevelCheckpointIndex(), seed};
    if (session_) session_->Restart(setup);
    else session_ = std::make_unique<RideSession>(setup, nullptr, true, kNoTimeLimit);
    session_->StaticBus_LevelConstruct(event);
  }

 private:
  // Made at the first level: its set-up reads the catalogues, which need a scene.
  std::unique_ptr<RideSession> session_;
};

std::unique_ptr<Recorder>& TheRecorder() {
  static std::unique_ptr<Recorder> recorder;
  return recorder;
}

}  // namespace

void RideRecorder::Install() {
  if (!TheRecorder()) TheRecorder() = std::make_unique<Recorder>();
}

void RideRecorder::Uninstall() { TheRecorder().reset(); }

bool RideRecorder::Installed() { return TheRecorder() != nullptr; }

const RideSession* RideRecorder::Current() { return TheRecorder() ? TheRecorder()->Current() : nullptr; }

}  // namespace Game
