/*
 * Runs started coroutines from one shared list. Start resumes a routine at once; when it awaits a
 * WaitFor, WaitAwaiter stores the wait in the routine's RoutineRun and control returns to the
 * caller. Hooks at three loop phases then call RunPass, which asks Due about the live records and
 * resumes those that are ready. Ending or stopping only sets finished; Compact destroys the record
 * later, never during a pass or while that record's code is executing.
 */
#include "Engine/Tween/Routine.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Time.h"

namespace Engine {

// Promises keep raw pointers to this record, so it must stay at one address while its frames
// exist; the list holds it by unique_ptr for that.
struct RoutineRun {
  static void* operator new(std::size_t bytes) { return TweenPool::Take(bytes); }
  static void operator delete(void* run, std::size_t bytes) noexcept { TweenPool::Give(run, bytes); }

  uint64_t id = 0;
  Ref<Behaviour> owner;
  Routine::Handle top;                 // owns every frame below it
  std::coroutine_handle<> current;     // the innermost routine, resumed next
  WaitFor wait;
  float remaining = 0.0f;              // seconds left for timed waits
  int frame = 0;                       // frame the wait began in
  uint64_t pass = 0;                   // pass the wait began in
  bool finished = false;
  bool running = false;                // inside resume(): destroy later
  ~RoutineRun() {
    if (top) top.destroy();
  }
};

namespace {

struct Scheduler {
  std::vector<std::unique_ptr<RoutineRun>> runs;
  uint64_t nextId = 1;
  uint64_t pass = 1;
  bool hooked = false;
  bool inPass = false;  // the list is being walked: mark, do not erase
};

Scheduler& State() {
  static Scheduler s;
  return s;
}

void Resume(RoutineRun& run) {
  // The flag keeps Compact from destroying the frame while its own code is still on the stack, as
  // when a routine stops itself.
  run.running = true;
  run.current.resume();
  run.running = false;
}

bool OwnerCannotRun(const Behaviour* b) {
  // A destruction already requested counts: the routine must not act on a dying object.
  return !b || b->destroyRequested() || !b->gameObject() || b->gameObject()->destroyRequested() ||
         !b->gameObject()->activeInHierarchy();
}

// Has a side effect: timed waits are counted down here, so call it only once per pass for a
// record.
bool Due(RoutineRun& run, LoopPhase phase, uint64_t pass) {
  if (run.pass >= pass) return false;  // began waiting during this very pass
  switch (run.wait.kind) {
    case WaitKind::EndOfFrame: return phase == LoopPhase::EndOfFrame;
    case WaitKind::FixedStep: return phase == LoopPhase::FixedStep;
    default: break;
  }
  // The frame a wait began in does not count. Seconds(0.1) with later steps of 0.04 leaves 0.06,
  // 0.02, then -0.02, and resumes on the third.
  if (phase != LoopPhase::Update || Time::frameCount() <= run.frame) return false;
  switch (run.wait.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds:
      run.remaining -= Time::deltaTime();
      return run.remaining <= 1e-5f;
    case WaitKind::SecondsRealtime:
      run.remaining -= Time::unscaledDeltaTime();
      return run.remaining <= 1e-5f;
    case WaitKind::Until: return run.wait.condition();
    default: return false;
  }
}

void Compact() {
  Scheduler& s = State();
  if (s.inPass) return;
  std::erase_if(s.runs, [](const std::unique_ptr<RoutineRun>& r) { return r->finished && !r->running; });
}

void RunPass(LoopPhase phase) {
  Scheduler& s = State();
  uint64_t pass = ++s.pass;
  s.inPass = true;
  // Routines started during the pass wait for a later one.
  size_t count = s.runs.size();
  // Erasing is off during the pass, so indices hold even when a resumed routine starts or stops
  // others.
  for (size_t i = 0; i < count && i < s.runs.size(); ++i) {
    RoutineRun& run = *s.runs[i];
    if (run.finished) continue;
    if (OwnerCannotRun(run.owner.get())) {
      // Permanent: reactivating the object later does not bring the routine back.
      run.finished = true;
      continue;
    }
    if (Due(run, phase, pass)) Resume(run);
  }
  s.inPass = false;
  Compact();
}

void OnUpdate() { RunPass(LoopPhase::Update); }
void OnFixedStep() { RunPass(LoopPhase::FixedStep); }
void OnEndOfFrame() { RunPass(LoopPhase::EndOfFrame); }

void EnsureHooks() {
  Scheduler& s = State();
  if (s.hooked) return;
  s.hooked = true;
  PlayerLoop::AddHook(LoopPhase::Update, 0, &OnUpdate);
  PlayerLoop::AddHook(LoopPhase::FixedStep, 0, &OnFixedStep);
  PlayerLoop::AddHook(LoopPhase::EndOfFrame, 0, &OnEndOfFrame);
}

// May return a finished record that is not yet erased, so IsRunning also checks the flag. An empty
// handle finds nothing, as ids start at 1.
RoutineRun* Find(RoutineHandle handle) {
  for (auto& r : State().runs)
    if (r->id == handle.id) return r.get();
  return nullptr;
}

}  // namespace

// ---- coroutine plumbing ---------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.release();
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Makes the inner routine current, so later waits resume it and not the parent; returning its
// handle starts it immediately.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  RoutineRun* run = parent.promise().run;
  handle_.promise().run = run;
  handle_.promise().continuation = parent;
  run->current = handle_;
  return handle_;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // Once the run is finished, by Stop or an exception, the parent is not resumed, so the whole
  // chain ends here.
  if (p.continuation && !p.run->finished) {
    p.run->current = p.continuation;
    return p.continuation;
  }
  p.run->finished = true;
  return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(Handle h) {
  RoutineRun& run = *h.promise().run;
  run.wait = std::move(wait);
  run.remaining = run.wait.seconds;
  run.frame = Time::frameCount();
  run.pass = State().pass;
}

void Routine::promise_type::unhandled_exception() {
  // As a throwing script routine does: report it and stop the whole routine.
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Routine stopped by an exception: ") + e.what());
  } catch (...) {
    Debug::LogError("Routine stopped by an exception");
  }
  run->finished = true;
}

// ---- runner ---------------------------------------------------------------

RoutineHandle Routines::Start(Behaviour* owner, Routine routine) {
  if (!routine) return {};
  if (OwnerCannotRun(owner)) {
    Debug::LogError("Routine not started: its behaviour is missing or its object is inactive");
    return {};
  }
  EnsureHooks();
  Scheduler& s = State();
  auto run = std::make_unique<RoutineRun>();
  run->id = s.nextId++;
  run->owner = owner;
  run->top = routine.release();
  run->top.promise().run = run.get();
  run->current = run->top;
  // Taken before the move empties run. The record is listed before it first runs, so StopAll can
  // reach it from inside the routine.
  RoutineRun& ref = *run;
  s.runs.push_back(std::move(run));
  Resume(ref);
  // Copied out first, as Compact may destroy the record of a routine that already ended.
  RoutineHandle handle{ref.id};
  Compact();
  return handle;
}

void Routines::Stop(RoutineHandle handle) {
  RoutineRun* run = Find(handle);
  if (!run) return;
  // A routine stopping itself runs on to its next suspension and is then not resumed.
  run->finished = true;
  Compact();
}

void Routines::StopAll(const Behaviour* owner) {
  for (auto& r : State().runs)
    if (r->owner.get() == owner) r->finished = true;
  Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
  RoutineRun* run = Find(handle);
  return run && !run->finished;
}

size_t Routines::runningCount() {
  size_t n = 0;
  for (auto& r : State().runs) n += r->finished ? 0 : 1;
  return n;
}

}  // namespace Engine
