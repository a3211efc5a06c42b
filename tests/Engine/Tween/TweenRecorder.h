#pragma once
// A small fixture for tween tests: records every callback of the tweens it
// watches as "name:callback" words, and ticks passes with exact times.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace tweentest {

using namespace Engine;

struct Recorder {
  std::vector<std::string> words;

  template <class H>
  H Watch(H h, const std::string& name = "") {
    std::string p = name.empty() ? "" : name + ":";
    h.OnStart([this, p] { words.push_back(p + "start"); })
        .OnPlay([this, p] { words.push_back(p + "play"); })
        .OnUpdate([this, p] { words.push_back(p + "update"); })
        .OnStepComplete([this, p] { words.push_back(p + "step"); })
        .OnComplete([this, p] { words.push_back(p + "complete"); })
        .OnRewind([this, p] { words.push_back(p + "rewind"); })
        .OnPause([this, p] { words.push_back(p + "pause"); })
        .OnKill([this, p] { words.push_back(p + "kill"); });
    return h;
  }
  // The words so far, space separated; clears them.
  std::string Take() {
    std::string s;
    for (const auto& w : words) s += (s.empty() ? "" : " ") + w;
    words.clear();
    return s;
  }
  // Words without the per-tick "update" noise.
  std::string TakeEvents() {
    std::string s;
    for (const auto& w : words)
      if (w.size() < 6 || w.compare(w.size() - 6, 6, "update") != 0) s += (s.empty() ? "" : " ") + w;
    words.clear();
    return s;
  }
};

inline void Tick(float dt, UpdateType type = UpdateType::Normal) { Tweens::Update(type, dt, dt); }

// A float to tween, with its getter and setter.
struct Value {
  float v = 0.0f;
  TweenHandle To(float end, float duration) {
    return Tweens::To([this] { return v; }, [this](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
};

struct TweenTest : ::testing::Test {
  Recorder rec;
  void TearDown() override {
    Tweens::KillAll();
    ASSERT_EQ(Tweens::activeCount(), 0);
  }
};

}  // namespace tweentest
