#pragma once
// The water's moving surface: a row of springy columns across the top of the
// water's box, drawn through the PolygonRenderer on the same object. Bodies
// falling in push columns down; the push spreads sideways and dies away, on
// top of a slow swell.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/PolygonRenderer.h"

namespace Game {

class WaterWaves : public Engine::Behaviour {
 public:
  // A push at world x with a vertical speed (negative: down into the water).
  void Disturb(float worldX, float verticalSpeed);
  // The surface's height over its rest level at world x (tests, floating art).
  float HeightAt(float worldX) const;

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void Build();
  void Draw();
  int ColumnAt(float worldX) const;

  float _columnWidth = 0.25f;
  float _tension = 30.0f;   // pull back to rest, per second squared
  float _damping = 2.5f;    // per second
  float _spread = 0.22f;    // share passed to the neighbours each frame
  float _swellHeight = 0.05f;
  float _swellLength = 3.0f;
  float _swellSpeed = 1.2f;

  Engine::Ref<Engine::BoxCollider2D> _box;
  Engine::Ref<Engine::PolygonRenderer> _renderer;
  std::vector<float> _height;
  std::vector<float> _speed;
  float _left = 0.0f, _top = 0.0f, _bottom = 0.0f, _step = 0.0f;
  std::vector<float> _scratch;
  std::vector<Engine::Vector2> _outline;  // swapped with the renderer's each frame: no allocation
};

}  // namespace Game
