#pragma once
// The scene object that holds a curved track: its transform places the
// track's points in the world.
#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Game/LevelObjects/Moving/SplinePath.h"

namespace Game {

class SplineShape : public Engine::Behaviour {
 public:
  const SplinePath* spline() const { return _spline.get(); }
  void set_spline(SplinePath* spline) { _spline = spline; }

  void Fields(Engine::FieldVisitor& v) override { v("spline", _spline); }

 private:
  Engine::AssetRef<SplinePath> _spline;
};

}  // namespace Game
