#pragma once
// Debris by a charge: flung away from it when the rider arrives.
#include "Engine/Core/FieldVisitor.h"
#include "Game/LevelObjects/Hazards/FlungBody.h"

namespace Game {

class TNTAddForceObject : public FlungBody {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("_rigidbody", _body);
    v("_tnt", _tnt);
    v("_force", _force);
  }
};

}  // namespace Game
