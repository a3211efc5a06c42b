#pragma once
// Counts the run events on the static bus while it lives, and keeps what the
// records said, so tests can check how often and with what each was posted.
#include <vector>

#include "Game/Events/EventControl.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Events/EventGameStart.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Events/EventPlayerFinish.h"
#include "Game/Events/EventPlayerFlip.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace test {

struct ControlSnapshot {
  bool left, right;
  float accelerate;
  bool brake;
};

class BusRecorder {
 public:
  BusRecorder() {
    using PFramework::Runtime::StaticBus;
    StaticBus<Game::EventGameStart>::Subscribe(this, &BusRecorder::OnStart);
    StaticBus<Game::EventGameEnd>::Subscribe(this, &BusRecorder::OnEnd);
    StaticBus<Game::EventPlayerCrash>::Subscribe(this, &BusRecorder::OnCrash);
    StaticBus<Game::EventPlayerFlip>::Subscribe(this, &BusRecorder::OnFlip);
    StaticBus<Game::EventControl>::Subscribe(this, &BusRecorder::OnControl);
  }
  ~BusRecorder() {
    using PFramework::Runtime::StaticBus;
    StaticBus<Game::EventGameStart>::Unsubscribe(this, &BusRecorder::OnStart);
    StaticBus<Game::EventGameEnd>::Unsubscribe(this, &BusRecorder::OnEnd);
    StaticBus<Game::EventPlayerCrash>::Unsubscribe(this, &BusRecorder::OnCrash);
    StaticBus<Game::EventPlayerFlip>::Unsubscribe(this, &BusRecorder::OnFlip);
    StaticBus<Game::EventControl>::Unsubscribe(this, &BusRecorder::OnControl);
  }
  BusRecorder(const BusRecorder&) = delete;
  BusRecorder& operator=(const BusRecorder&) = delete;

  int starts = 0;
  int crashes = 0;
  std::vector<bool> ends;  // IsWin of each EventGameEnd
  std::vector<int> flips;  // FlipCount of each EventPlayerFlip
  std::vector<ControlSnapshot> controls;

 private:
  void OnStart(const Game::EventGameStart*) { ++starts; }
  void OnEnd(const Game::EventGameEnd* e) {
    ends.push_back(e->IsWin());
  }
  void OnCrash(const Game::EventPlayerCrash*) { ++crashes; }
  void OnFlip(const Game::EventPlayerFlip* e) { flips.push_back(e->FlipCount()); }
  void OnControl(const Game::EventControl* e) {
    controls.push_back({e->Left(), e->Right(), e->Accelerate(), e->Brake()});
  }
};

}  // namespace test
