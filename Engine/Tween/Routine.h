#pragma once
// Timed routines: a coroutine that waits for game time, real time, the end of
// the frame, the next physics step or a condition, and then goes on. It runs
// on behalf of a behaviour and stops when that behaviour's object is destroyed
// or deactivated, when stopped by handle, or when it returns.
//
//   Routine Blink(SpriteRenderer* s) {
//     for (int i = 0; i < 3; ++i) {
//       s->set_enabled(false); co_await Wait::Seconds(0.1f);
//       s->set_enabled(true);  co_await Wait::Seconds(0.1f);
//     }
//   }
//   RoutineHandle blink = Routines::Start(this, Blink(sprite));
//
// A routine runs synchronously from Start up to its first wait. One routine
// can `co_await` another; the inner one runs to its end first.
#include <coroutine>
#include <cstdint>
#include <functional>

#include "Engine/Tween/TweenPool.h"

namespace Engine {

class Behaviour;
struct RoutineRun;

enum class WaitKind {
  NextFrame,        // after the next frame's Update
  Seconds,          // game time (stops while the time scale is 0)
  SecondsRealtime,  // real time
  EndOfFrame,       // after rendering, this frame
  FixedStep,        // after the next physics step
  Until,            // after Update, on the first frame the condition holds
};

// What a routine waits for; `co_await` it inside a routine.
struct WaitFor {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0.0f;
  std::function<bool()> condition;
};

namespace Wait {
inline WaitFor NextFrame() { return {WaitKind::NextFrame, 0.0f, {}}; }
inline WaitFor Seconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
inline WaitFor SecondsRealtime(float seconds) { return {WaitKind::SecondsRealtime, seconds, {}}; }
inline WaitFor EndOfFrame() { return {WaitKind::EndOfFrame, 0.0f, {}}; }
inline WaitFor FixedStep() { return {WaitKind::FixedStep, 0.0f, {}}; }
inline WaitFor Until(std::function<bool()> condition) { return {WaitKind::Until, 0.0f, std::move(condition)}; }
inline WaitFor While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}
}  // namespace Wait

// The coroutine type: a function returning Routine may `co_await` a WaitFor
// or another Routine. Made suspended; Routines::Start runs it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct WaitAwaiter {
    WaitFor wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle h);
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // Frames live in the tweens' recycled blocks: starting a routine mid-ride allocates nothing.
    static void* operator new(std::size_t bytes) { return TweenPool::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { TweenPool::Give(frame, bytes); }

    RoutineRun* run = nullptr;               // the running record, shared by nested routines
    std::coroutine_handle<> continuation;    // the routine awaiting this one
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    WaitAwaiter await_transform(WaitFor wait) { return {std::move(wait)}; }
    Routine&& await_transform(Routine&& inner) { return std::move(inner); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it inside the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit Routine(Handle h) : handle_(h) {}
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  Handle handle_;
};

// Names one started routine; empty when the start was refused.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

class Routines {
 public:
  // Runs `routine` for `owner` up to its first wait. Refused (with an error
  // logged and an empty handle) when the owner is missing or its object is
  // inactive, as a routine could never run there.
  static RoutineHandle Start(Behaviour* owner, Routine routine);
  // Stops a routine where it waits; safe from inside the routine itself and
  // on a handle that already ended.
  static void Stop(RoutineHandle handle);
  static void StopAll(const Behaviour* owner);
  static bool IsRunning(RoutineHandle handle);
  static size_t runningCount();
};

}  // namespace Engine
