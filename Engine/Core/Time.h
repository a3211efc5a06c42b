#pragma once
// Frame and physics-step clocks. Game time stops at time scale 0; unscaled and
// real time go on. Inside FixedUpdate, deltaTime() reads the fixed step.
// The clocks are kept in double precision: a float clock stops advancing after
// about six days of play (its step falls below half a unit in the last place).
// The float readers round the double; code that keeps an absolute time to
// compare later reads the AsDouble form, so a long session still measures
// intervals exactly.
namespace Engine {

class Time {
 public:
  static float time() { return static_cast<float>(timeAsDouble()); }
  static double timeAsDouble() { return s_inFixedStep ? s_fixedTime : s_time; }
  static float deltaTime() { return s_inFixedStep ? s_fixedDeltaTime : s_deltaTime; }
  static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
  static double unscaledTimeAsDouble() { return s_unscaledTime; }
  static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
  static float fixedTime() { return static_cast<float>(s_fixedTime); }
  static double fixedTimeAsDouble() { return s_fixedTime; }
  static float fixedDeltaTime() { return s_fixedDeltaTime; }
  static void set_fixedDeltaTime(float step) { s_fixedDeltaTime = step; }
  static float fixedUnscaledDeltaTime() { return s_fixedDeltaTime; }
  static float timeScale() { return s_timeScale; }
  static void set_timeScale(float scale) { s_timeScale = scale < 0.0f ? 0.0f : scale; }
  static float maximumDeltaTime() { return s_maximumDeltaTime; }
  static double realtimeSinceStartup() { return s_realtime; }
  static int frameCount() { return s_frameCount; }
  static bool inFixedTimeStep() { return s_inFixedStep; }

 private:
  friend class PlayerLoop;
  static inline double s_time = 0.0;
  static inline float s_deltaTime = 0.0f;
  static inline double s_unscaledTime = 0.0;
  static inline float s_unscaledDeltaTime = 0.0f;
  static inline double s_fixedTime = 0.0;
  static inline float s_fixedDeltaTime = 0.02f;
  static inline float s_timeScale = 1.0f;
  static inline float s_maximumDeltaTime = 1.0f / 3.0f;
  static inline double s_realtime = 0.0;
  static inline int s_frameCount = 0;
  static inline bool s_inFixedStep = false;
  static inline float s_fixedAccumulator = 0.0f;
};

}  // namespace Engine
