#pragma once
// Authored values of a spin zone; no behaviour of its own.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/FieldVisitor.h"

namespace Game {

class TriggerSpinPlayer : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("tagTrigger", tagTrigger);
    v("angle", angle);
    v("rotate", rotate);
  }

 private:
  std::string tagTrigger;
  float angle = 0.0f;
  int rotate = 0;
};

}  // namespace Game
