#pragma once
// Authored values kept on some zones; no behaviour of its own.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/FieldVisitor.h"

namespace Game {

class TriggerAndDisable : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("TriggerWithWho", TriggerWithWho);
    v("timeToDisable", timeToDisable);
  }

 private:
  std::string TriggerWithWho;
  float timeToDisable = 0.0f;
};

}  // namespace Game
