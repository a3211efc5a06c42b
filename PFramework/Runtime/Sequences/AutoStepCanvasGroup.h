#pragma once
// Fades the sequence's canvas group to `_alpha` from whatever alpha it has
// when the fade begins.
#include "PFramework/Runtime/Sequences/AutoStepTween.h"

namespace PFramework::Runtime {

class AutoStepCanvasGroup : public AutoStepTween {
 public:
  Engine::TweenHandle ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  const char* Kind() const override { return "AutoStepCanvasGroup"; }
  void Fields(Engine::FieldVisitor& v) override {
    AutoStepTween::Fields(v);
    v("_alpha", _alpha);
  }

 private:
  float _alpha = 0.0f;
};

}  // namespace PFramework::Runtime
