#pragma once
// Calls its listeners at the end of what was built so far, or at a set time.
#include "Engine/Core/Event.h"
#include "PFramework/Runtime/Sequences/AutoStep.h"

namespace PFramework::Runtime {

class AutoStepCallback : public AutoStep {
 public:
  void Construct(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  const char* Kind() const override { return "AutoStepCallback"; }
  void Fields(Engine::FieldVisitor& v) override {
    v("_insert", _insert);
    v("_insertTime", _insertTime);
  }

  // Listeners are added in code; the authored part is where the call goes.
  Engine::Event<>& Event() { return *_event; }

 private:
  // Shared with the built sequence, so a listener added later is still heard.
  std::shared_ptr<Engine::Event<>> _event = std::make_shared<Engine::Event<>>();
  bool _insert = false;
  float _insertTime = 0.0f;
};

}  // namespace PFramework::Runtime
