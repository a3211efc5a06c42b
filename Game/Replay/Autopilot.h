#pragma once
// A bot rider. After every physics step it reads the bike's attitude, speed and spin and
// the ground ahead, and presses the hold buttons a player would: throttle
// nearly always; on the ground it keeps the bike in line with the slope; in
// the air it predicts where it lands and turns the bike to match that slope;
// it eases off when it is faster than it dares, but takes pits, drops and
// traps at full speed. The seed varies its temper (top speed, how hard it
// corrects, how long it waits before setting off), so a level it fails once
// may be retried with another seed.
#include <cstdint>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Moto/MotoWheel.h"
#include "Game/Replay/GroundProbe.h"
#include "Game/Replay/RideDriver.h"

namespace Game {

class Autopilot final : public RideDriver {
 public:
  explicit Autopilot(uint64_t seed);

  void Begin(RideControls& controls) override;
  void AfterStep(uint64_t step, RideControls& controls) override;

 private:
  struct Temper {
    float topSpeed;    // units per second
    float airGain;     // degrees per second of spin wanted per degree off the landing slope
    float groundBand;  // degrees off the slope tolerated on the ground
    float startDelay;  // seconds to wait before setting off: moving hazards meet the bike at another moment
    float flipAir;     // seconds of flight ahead it takes to start a back flip (a flip takes 0.5 s off); 0: never
  };
  struct Landing {
    float slope;  // degrees
    float time;   // seconds from now
  };
  static Temper TemperFor(uint64_t seed);
  ControlSnapshot Decide();
  // A pit, a drop or a trap within reach ahead: the bike needs all its speed to clear it.
  bool GapAhead(float x, float y, float groundHere);
  // A kerb or step up just ahead of the front wheel, too high to roll over.
  bool KerbAhead();
  // Where the bike's flight path meets the ground, if it does within a few seconds.
  std::optional<Landing> PredictLanding();
  // In the air: spin back for a flip while there is time to come round and level off.
  bool Flipping(const std::optional<Landing>& landing);

  Temper temper_;
  float lastAngle_ = 0.0f;
  float flightTurn_ = 0.0f;  // degrees turned since the wheels left the ground, positive backwards
  Engine::Ref<Engine::Rigidbody2D> body_;
  Engine::Ref<MotoWheel> front_, rear_;
  std::optional<GroundProbe> probe_;
};

}  // namespace Game
