#pragma once
// Art as data: shapes in world units, filled with a colour or a linear
// gradient and optionally outlined, painted in order. Sprites rasterise their
// shapes once, when first shown; the same outlines can be drawn directly as polygons.
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/Image.h"

namespace Engine {

class FieldVisitor;

struct VectorGradient {
  Vector2 from, to;  // the start colour at `from`, the end colour at `to`
  Color start = Color::white();
  Color end = Color::white();
  bool active() const { return !(from == to); }
  void Fields(FieldVisitor& v);
};

struct VectorStroke {
  Color color = Color::black();
  float width = 0.0f;  // world units; 0: no outline
  void Fields(FieldVisitor& v);
};

// One shape. Points are in the art's own space: world units, x right, y up,
// measured from the lower-left corner of the sprite's box.
struct VectorShape {
  std::string type = "polygon";  // polygon | circle | ellipse | rect | line
  std::vector<Vector2> points;   // polygon corners; line points
  Vector2 center;                // circle, ellipse
  float radius = 0.5f;           // circle
  float cornerRadius = 0.0f;     // rect
  Vector2 radii{0.5f, 0.5f};     // ellipse
  Vector2 min;                   // rect lower-left corner
  Vector2 size{1, 1};            // rect size
  bool closed = false;           // line: join the last point to the first
  Color fill = Color::white();   // alpha 0: no fill (lines are never filled)
  VectorGradient gradient;       // replaces the fill colour when active
  VectorStroke outline;
  void Fields(FieldVisitor& v);

  // Empty when the shape is valid, else what is wrong with it.
  std::string Check() const;
  // The filled outline as one closed contour (lines: none), in art units,
  // with curves cut into segments no longer than `segment`.
  std::vector<Vector2> Contour(float segment) const;
  // The stroke as closed contours (a band per segment, a disc per corner).
  std::vector<std::vector<Vector2>> StrokeContours(float segment) const;
};

// Paints the shapes into a picture of `size` world units at `pixelsPerUnit`.
Image RasterizeShapes(const std::vector<VectorShape>& shapes, Vector2 size, float pixelsPerUnit);

// Points of a circle (counter-clockwise), segments no longer than `segment`.
std::vector<Vector2> CirclePoints(Vector2 center, Vector2 radii, float segment);

}  // namespace Engine
