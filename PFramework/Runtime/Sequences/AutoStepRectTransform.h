#pragma once
// Moves the sequence's UI rectangle (anchored x, y and the local z) by `_end`
// from where the steps before left it, or to `_end` when `_persist`.
#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Sequences/AutoStepTween.h"

namespace PFramework::Runtime {

class AutoStepRectTransform : public AutoStepTween {
 public:
  Engine::TweenHandle ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  const char* Kind() const override { return "AutoStepRectTransform"; }
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Vector3 _end{};
  bool _persist = false;
};

}  // namespace PFramework::Runtime
