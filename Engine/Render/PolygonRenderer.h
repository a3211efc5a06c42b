#pragma once
// Draws a filled outline directly, without a texture: terrain bodies and
// platforms, from the same points their colliders use. The body fills with a
// colour fading to `fillBottom` downwards; edges that face up get a band of
// `edgeWidth` (grass, snow, a road) that alternates with `edgeStripeColor`
// every `stripeLength` units when that is above 0.
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class PolygonRenderer final : public Renderer {
 public:
  // The outline in object space, either winding.
  const std::vector<Vector2>& points() const { return _points; }
  void set_points(std::vector<Vector2> points);
  // Takes `points` and hands back the previous outline's buffer, so a caller
  // that rebuilds the outline every frame keeps reusing two buffers.
  void SwapPoints(std::vector<Vector2>& points);
  void set_fill(const Color& top, const Color& bottom) {
    _fill = top;
    _fillBottom = bottom;
  }
  void set_edge(const Color& color, float width, const Color& stripe = Color::clear(), float stripeLength = 0.0f);

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
  bool HitTest(Vector2 worldPoint) const override;
  void Fields(FieldVisitor& v) override;

 private:
  void Prepare();

  std::vector<Vector2> _points;
  Color _fill = Color::Hex(0x6B4A2B);
  Color _fillBottom = Color::Hex(0x3E2A18);
  Color _edgeColor = Color::Hex(0x5DBB3F);
  Color _edgeStripeColor = Color::clear();
  float _edgeWidth = 0.25f;
  float _stripeLength = 0.0f;
  float _topFacing = 0.3f;  // an edge is a top edge when its outward normal's y exceeds this

  bool prepared_ = false;
  std::vector<Vector2> ccw_;  // the outline, counter-clockwise
  std::vector<int> triangles_;
  std::vector<int> ring_;  // the triangulation's working space
  std::vector<Vector2> normals_;  // outward, one per edge
  std::vector<bool> top_;         // which edges carry the top band
  float minY_ = 0, maxY_ = 0;
};

}  // namespace Engine
