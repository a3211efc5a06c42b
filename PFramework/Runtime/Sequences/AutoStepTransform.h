#pragma once
// Moves, turns or scales the sequence's object in its parent's space, by
// `_end` from where the steps before left it, or to `_end` when `_persist`.
#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Sequences/AutoStepTween.h"

namespace PFramework::Runtime {

class AutoStepTransform : public AutoStepTween {
 public:
  enum class Type { Position = 0, Rotation = 1, Scale = 2 };

  Engine::TweenHandle ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  Engine::Vector3 GetDeltaPosition() const override { return _type == Type::Position ? _end : Engine::Vector3{}; }
  const char* Kind() const override { return "AutoStepTransform"; }
  void Fields(Engine::FieldVisitor& v) override;

  void Set(Type type, Engine::Vector3 end, bool persist = false) {
    _type = type;
    _end = end;
    _persist = persist;
  }

 private:
  Type _type = Type::Position;
  Engine::Vector3 _end{};
  bool _persist = false;
};

}  // namespace PFramework::Runtime
