#include "Engine/Core/PlayerLoop.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Application.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"

namespace Engine {
namespace {

struct HookEntry {
  int order;
  PlayerLoop::Hook hook;
};

// The per-frame callbacks that go only to behaviours whose class overrides them.
enum Callback { kFixedUpdate, kUpdate, kLateUpdate, kCallbackCount };
constexpr void (Behaviour::*kCallbacks[kCallbackCount])() = {&Behaviour::FixedUpdate, &Behaviour::Update,
                                                             &Behaviour::LateUpdate};

struct LoopState {
  std::vector<Behaviour*> behaviours;  // enabled and active; null where one left mid-walk
  // Those of them that take each callback, in the same order.
  std::array<std::vector<Behaviour*>, kCallbackCount> callers;
  std::vector<ObjectId> pendingStart;
  std::vector<ObjectId> starting;
  bool dirty = false;
  std::array<std::vector<HookEntry>, static_cast<size_t>(LoopPhase::Count)> hooks;
  // While a phase's hooks run, hooks added to it wait here, and removed ones
  // are blanked: inserting or erasing mid-walk would run a hook twice or skip one.
  std::array<std::vector<HookEntry>, static_cast<size_t>(LoopPhase::Count)> added;
  std::array<int, static_cast<size_t>(LoopPhase::Count)> running{};
};

LoopState& State() {
  static LoopState state;
  return state;
}

}  // namespace

namespace {

void InsertHook(std::vector<HookEntry>& list, HookEntry entry) {
  auto at = std::upper_bound(list.begin(), list.end(), entry.order, [](int o, const HookEntry& e) { return o < e.order; });
  list.insert(at, std::move(entry));
}

}  // namespace

void PlayerLoop::AddHook(LoopPhase phase, int order, Hook hook) {
  LoopState& s = State();
  const auto p = static_cast<size_t>(phase);
  if (s.running[p] > 0) {
    s.added[p].push_back(HookEntry{order, std::move(hook)});
  } else {
    InsertHook(s.hooks[p], HookEntry{order, std::move(hook)});
  }
}

void PlayerLoop::RemoveHook(LoopPhase phase, const Hook& hook) {
  LoopState& s = State();
  const auto p = static_cast<size_t>(phase);
  auto& list = s.hooks[p];
  auto& added = s.added[p];
  added.erase(std::remove_if(added.begin(), added.end(), [&](const HookEntry& e) { return e.hook == hook; }), added.end());
  if (s.running[p] > 0) {
    for (HookEntry& e : list)
      if (e.hook == hook) e.hook = Hook{};
  } else {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const HookEntry& e) { return e.hook == hook; }), list.end());
  }
}

void PlayerLoop::RunHooks(LoopPhase phase) {
  LoopState& s = State();
  const auto p = static_cast<size_t>(phase);
  auto& list = s.hooks[p];
  ++s.running[p];
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].hook) list[i].hook();
  if (--s.running[p] > 0) return;
  // The walk is over: drop the blanked hooks and take in the new ones, from the next run on.
  list.erase(std::remove_if(list.begin(), list.end(), [](const HookEntry& e) { return !e.hook; }), list.end());
  for (HookEntry& e : s.added[p]) InsertHook(list, std::move(e));
  s.added[p].clear();
}

void PlayerLoop::Register(Behaviour* b) {
  LoopState& s = State();
  b->runnerSlot_ = static_cast<int>(s.behaviours.size());
  s.behaviours.push_back(b);
  const uint8_t inherited = b->class_ ? b->class_->inheritedCallbacks : 0;
  for (int k = 0; k < kCallbackCount; ++k) {
    if (inherited & (1u << k)) continue;
    auto& list = s.callers[static_cast<size_t>(k)];
    b->phaseSlots_[k] = static_cast<int>(list.size());
    list.push_back(b);
  }
  if (!b->started_) s.pendingStart.push_back(b->id());
}

void PlayerLoop::Unregister(Behaviour* b) {
  LoopState& s = State();
  s.behaviours[static_cast<size_t>(b->runnerSlot_)] = nullptr;
  b->runnerSlot_ = -1;
  for (int k = 0; k < kCallbackCount; ++k) {
    if (b->phaseSlots_[k] < 0) continue;
    s.callers[static_cast<size_t>(k)][static_cast<size_t>(b->phaseSlots_[k])] = nullptr;
    b->phaseSlots_[k] = -1;
  }
  s.dirty = true;
}

void PlayerLoop::Compact() {
  LoopState& s = State();
  if (!s.dirty) return;
  size_t out = 0;
  for (Behaviour* b : s.behaviours)
    if (b) {
      b->runnerSlot_ = static_cast<int>(out);
      s.behaviours[out++] = b;
    }
  s.behaviours.resize(out);
  for (int k = 0; k < kCallbackCount; ++k) {
    auto& list = s.callers[static_cast<size_t>(k)];
    out = 0;
    for (Behaviour* b : list)
      if (b) {
        b->phaseSlots_[k] = static_cast<int>(out);
        list[out++] = b;
      }
    list.resize(out);
  }
  s.dirty = false;
}

size_t PlayerLoop::behaviourCount() {
  Compact();
  return State().behaviours.size();
}

void PlayerLoop::RunPendingStarts() {
  LoopState& s = State();
  // A Start may enable more behaviours; they start in the same pass.
  while (!s.pendingStart.empty()) {
    s.starting.swap(s.pendingStart);
    for (ObjectId id : s.starting) {
      auto* b = static_cast<Behaviour*>(Object::Resolve(id));
      if (!b || b->started_ || b->runnerSlot_ < 0) continue;  // gone, done, or disabled again
      b->started_ = true;
      b->Start();
    }
    s.starting.clear();
  }
}

void PlayerLoop::RunPhase(int callback) {
  LoopState& s = State();
  auto& list = s.callers[static_cast<size_t>(callback)];
  const auto method = kCallbacks[callback];
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (!b || !b->started_) continue;
    Behaviour::s_inheritedCall = nullptr;
    (b->*method)();
    if (Behaviour::s_inheritedCall != b || !b->class_) continue;
    // The base ran: this class leaves the callback alone, so neither it nor
    // any later behaviour of its class is called for it again.
    b->class_->inheritedCallbacks |= static_cast<uint8_t>(1u << callback);
    if (list[i] == b) {
      list[i] = nullptr;
      b->phaseSlots_[callback] = -1;
      s.dirty = true;
    }
  }
  Compact();
}

void PlayerLoop::Broadcast(void (Behaviour::*callback)()) {
  LoopState& s = State();
  for (size_t i = 0; i < s.behaviours.size(); ++i)
    if (Behaviour* b = s.behaviours[i]) (b->*callback)();
  Compact();
}

void PlayerLoop::Broadcast(void (Behaviour::*callback)(bool), bool value) {
  LoopState& s = State();
  for (size_t i = 0; i < s.behaviours.size(); ++i)
    if (Behaviour* b = s.behaviours[i]) (b->*callback)(value);
  Compact();
}

void PlayerLoop::ResetClocks() {
  Time::s_time = Time::s_unscaledTime = Time::s_fixedTime = 0.0;
  Time::s_deltaTime = Time::s_unscaledDeltaTime = 0.0f;
  Time::s_timeScale = 1.0f;
  Time::s_realtime = 0.0;
  Time::s_frameCount = 0;
  Time::s_inFixedStep = false;
  Time::s_fixedAccumulator = 0.0f;
}

void PlayerLoop::Frame(float unscaledDelta) {
  unscaledDelta = std::max(0.0f, unscaledDelta);
  float capped = std::min(unscaledDelta, Time::s_maximumDeltaTime);
  Time::s_unscaledDeltaTime = unscaledDelta;
  Time::s_unscaledTime += unscaledDelta;
  Time::s_realtime += unscaledDelta;
  Time::s_deltaTime = capped * Time::s_timeScale;
  Time::s_time += Time::s_deltaTime;

  SceneManager::Tick();
  RunHooks(LoopPhase::FrameStart);
  RunPendingStarts();

  // Physics steps: as many whole fixed steps as game time has advanced.
  Time::s_fixedAccumulator += Time::s_deltaTime;
  const float step = Time::s_fixedDeltaTime;
  int steps = 0;
  // A small tolerance so that frame times that add up to a step count as one.
  while (Time::s_fixedAccumulator + 1e-6f >= step && steps < s_maxFixedSteps) {
    Time::s_fixedAccumulator -= step;
    Time::s_fixedTime += step;
    Time::s_inFixedStep = true;
    RunPendingStarts();
    RunPhase(kFixedUpdate);
    RunHooks(LoopPhase::FixedStep);
    Time::s_inFixedStep = false;
    ++steps;
  }
  if (steps == s_maxFixedSteps) Time::s_fixedAccumulator = std::min(Time::s_fixedAccumulator, step);

  RunPendingStarts();
  RunPhase(kUpdate);
  RunHooks(LoopPhase::Update);
  RunPhase(kLateUpdate);
  RunHooks(LoopPhase::LateUpdate);
  RunHooks(LoopPhase::Render);
  RunHooks(LoopPhase::EndOfFrame);
  Object::FlushDestroyed(Time::s_time);
  ++Time::s_frameCount;
}

void Application::NotifyPause(bool paused) {
  if (s_paused == paused) return;
  s_paused = paused;
  PlayerLoop::Broadcast(&Behaviour::OnApplicationPause, paused);
}

void Application::NotifyFocus(bool focused) {
  if (s_focused == focused) return;
  s_focused = focused;
  PlayerLoop::Broadcast(&Behaviour::OnApplicationFocus, focused);
}

void Application::NotifyQuit() {
  if (s_quitting) return;
  // Set first, so quit handlers already see the application as quitting.
  s_quitting = true;
  PlayerLoop::Broadcast(&Behaviour::OnApplicationQuit);
}

}  // namespace Engine
