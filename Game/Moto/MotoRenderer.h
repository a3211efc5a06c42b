#pragma once
// The bike's sprite parts: greys the frame out on a crash, and straightens a
// skin's parts by their sprite sizes when the skin is authored (never in play).
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Game {

class MotoRenderer : public Engine::Behaviour {
 public:
  static constexpr Engine::Color s_colorBlackout{0.84f, 0.84f, 0.84f, 1.0f};

  // The frame and both suspensions turn grey; the rider keeps its colours.
  void BlackoutMotoBody();

  // Authoring: every part's local z rotation from its sprite's size.
  void Fix();
  void FixHand();
  void FixHead();
  void FixArm();
  void FixLeg();
  void FixSuspensionFront();
  void FixSuspensionRear();
  void FixMotoBody();

  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::Transform> _head, _hand, _arm, _body, _thigh, _leg, _suspensionFront, _suspensionRear, _motoBody;
};

}  // namespace Game
