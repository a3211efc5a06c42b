#pragma once
// A free-running scene clock: scaled frame time since the counter was created.
// It keeps running after the run ends and stops only with the time scale.
#include "Engine/Core/Component.h"

namespace Game {

class GameTimeCounter : public Engine::Behaviour {
 public:
  static float Time() { return s_time; }

  void Awake() override;
  void Update() override;

 private:
  static inline float s_time = 0.0f;
};

}  // namespace Game
