#pragma once
// Splits a simple polygon (convex or not, either winding) into triangles by
// ear clipping. Terrain bodies and vector shapes drawn directly go through it.
#include <vector>

#include "Engine/Core/Vector2.h"

namespace Engine {

// Index triples into `points`; empty for fewer than three points. A polygon
// that crosses itself still yields triangles covering most of it, never a hang.
std::vector<int> Triangulate(const std::vector<Vector2>& points);
// The same into `out`, with `ring` as working space: an outline redone every
// frame (water) reuses both and allocates nothing.
void Triangulate(const std::vector<Vector2>& points, std::vector<int>& out, std::vector<int>& ring);

// Twice the signed area: positive for counter-clockwise (in y-up axes).
float SignedArea2(const std::vector<Vector2>& points);

}  // namespace Engine
