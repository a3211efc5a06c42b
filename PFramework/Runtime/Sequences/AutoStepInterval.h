/*
 * Lengthens the sequence by `_interval` at its current end, so whatever is appended next starts
 * that much later; the default of 0 adds no wait.
 */
#pragma once
// A wait appended to the timeline.
#include "PFramework/Runtime/Sequences/AutoStep.h"

namespace PFramework::Runtime {

class AutoStepInterval : public AutoStep {
 public:
  void Construct(AutoSequence*, Engine::Sequence sequence) override { sequence.AppendInterval(_interval); }
  const char* Kind() const override { return "AutoStepInterval"; }
  void Fields(Engine::FieldVisitor& v) override { v("_interval", _interval); }

 private:
  float _interval = 0.0f;
};

}  // namespace PFramework::Runtime
