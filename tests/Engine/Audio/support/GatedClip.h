#pragma once
// Clips whose samples the background worker can only make once the test opens
// the gate, to see what plays while synthesis is still under way. The gate
// also logs the order in which its clips were made.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"

namespace test {

class SynthesisGate {
 public:
  SynthesisGate() = default;
  SynthesisGate(const SynthesisGate&) = delete;
  SynthesisGate& operator=(const SynthesisGate&) = delete;
  // Never leaves the shared worker stuck behind a test that failed early.
  ~SynthesisGate() { Open(); }

  void Open() {
    {
      std::lock_guard lock(state_->m);
      state_->open = true;
    }
    state_->cv.notify_all();
  }
  // `seconds` of a steady `level`, mono at 44.1 kHz.
  std::unique_ptr<Engine::AudioClip> Clip(std::string name, float seconds, float level = 0.5f) const {
    auto state = state_;
    const auto frames = static_cast<size_t>(seconds * 44100.0f);
    return std::make_unique<Engine::AudioClip>(name, 44100, 1, frames, [state, name, level](std::vector<float>& out) {
      std::unique_lock lock(state->m);
      // Bounded, so code that waits for synthesis fails its test instead of hanging it.
      state->cv.wait_for(lock, std::chrono::seconds(5), [&] { return state->open; });
      state->made.push_back(name);
      std::fill(out.begin(), out.end(), level);
    });
  }
  std::vector<std::string> made() const {
    std::lock_guard lock(state_->m);
    return state_->made;
  }

 private:
  struct State {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    std::vector<std::string> made;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace test
