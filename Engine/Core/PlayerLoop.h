#pragma once
// The order of one frame: frame-start hooks (input, network, scene loading),
// pending Starts, fixed steps (FixedUpdate, then the physics hook), Update,
// LateUpdate, rendering, end-of-frame hooks and deferred destruction.
// Facilities (physics, tweens, rendering) join through hooks, so Core knows
// none of them.
#include <vector>

#include "Engine/Core/Delegate.h"

namespace Engine {

class Behaviour;

enum class LoopPhase {
  FrameStart,   // before anything else this frame
  FixedStep,    // after every behaviour's FixedUpdate, once per physics step
  Update,       // after every behaviour's Update
  LateUpdate,   // after every behaviour's LateUpdate
  Render,       // draw
  EndOfFrame,   // after drawing, before deferred destruction
  Count
};

class PlayerLoop {
 public:
  using Hook = Delegate<void()>;

  // Lower order runs first within a phase. Added while that phase's hooks
  // run, a hook first runs the next time; removed then, it is not called again.
  static void AddHook(LoopPhase phase, int order, Hook hook);
  static void RemoveHook(LoopPhase phase, const Hook& hook);

  // Runs one frame that took `unscaledDelta` seconds of real time.
  static void Frame(float unscaledDelta);

  // Largest number of physics steps one frame may run (the rest is dropped).
  static void set_maxFixedStepsPerFrame(int steps) { s_maxFixedSteps = steps; }

  // Starts any behaviours waiting for their first update (also done by Frame).
  static void RunPendingStarts();

  static void Broadcast(void (Behaviour::*callback)(bool), bool value);
  static void Broadcast(void (Behaviour::*callback)());
  static size_t behaviourCount();

  // Clears all clocks to zero (between tests, and when a host starts).
  static void ResetClocks();

 private:
  friend class Lifecycle;
  static void Register(Behaviour* b);
  static void Unregister(Behaviour* b);
  static void RunPhase(int callback);
  static void RunHooks(LoopPhase phase);
  static void Compact();

  static inline int s_maxFixedSteps = 16;
};

}  // namespace Engine
