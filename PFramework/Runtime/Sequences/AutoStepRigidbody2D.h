#pragma once
// Moves or turns the sequence's 2D body through its kinematic moves, always
// by `_end` from where the steps before left the object; the values are in
// the parent's space and are carried into world space on each move.
#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Sequences/AutoStepTween.h"

namespace PFramework::Runtime {

class AutoStepRigidbody2D : public AutoStepTween {
 public:
  enum class Type { Position = 0, Rotation = 1 };

  Engine::TweenHandle ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  Engine::Vector3 GetDeltaPosition() const override { return _type == Type::Position ? _end : Engine::Vector3{}; }
  const char* Kind() const override { return "AutoStepRigidbody2D"; }
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Type _type = Type::Position;
  Engine::Vector3 _end{};
};

}  // namespace PFramework::Runtime
