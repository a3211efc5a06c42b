#pragma once
// A saw blade hidden by a charge, flung up into the rider's way when the
// rider arrives.
#include "Engine/Core/FieldVisitor.h"
#include "Game/LevelObjects/Hazards/FlungBody.h"

namespace Game {

class TriggerSawMoveUpMap9 : public FlungBody {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("_sawRigid", _body);
    v("_tnt", _tnt);
    v("_force", _force);
  }
};

}  // namespace Game
