#pragma once
// Recolours the sequence's graphic from the colour it has when the timeline
// is built (so a later colour step starts from that colour too).
#include "Engine/Core/Color.h"
#include "PFramework/Runtime/Sequences/AutoStepTween.h"

namespace PFramework::Runtime {

class AutoStepGraphicColor : public AutoStepTween {
 public:
  Engine::TweenHandle ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  const char* Kind() const override { return "AutoStepGraphicColor"; }
  void Fields(Engine::FieldVisitor& v) override {
    AutoStepTween::Fields(v);
    v("_color", _color);
  }

 private:
  Engine::Color _color = Engine::Color::white();
};

}  // namespace PFramework::Runtime
