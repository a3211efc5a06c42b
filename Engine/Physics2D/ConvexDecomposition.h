#pragma once
// Splits a simple polygon into convex pieces of at most `maxVertices` points
// (Box2D's polygon limit): ear clipping, then merging neighbouring pieces
// while they stay convex (Hertel-Mehlhorn).
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Vector2.h"

namespace Engine {

// Points closer than this are one point (above Box2D's own weld distance).
inline constexpr float kWeldDistance = 0.005f;

// Drops repeated and collinear points and orders the rest counter-clockwise.
// False with `error` when too little is left to enclose an area.
bool CleanOutline(std::vector<Vector2>& points, std::string& error);

// Box2D's polygon limit, the most points a piece may have.
inline constexpr int kMostConvexVertices = 8;

// Convex pieces laid end to end in one list, so a split reuses the room of
// the last one instead of allocating a list per piece.
class ConvexPieces {
 public:
  void clear();
  void Add(std::span<const Vector2> piece);
  size_t size() const { return ends_.size(); }
  std::span<const Vector2> operator[](size_t i) const;

 private:
  std::vector<Vector2> points_;
  std::vector<size_t> ends_;  // where each piece's points end
};

// `outline` as cleaned by CleanOutline, appended to `pieces` in pieces of at
// most `maxVertices` (up to kMostConvexVertices) points. False with `error`
// when it crosses itself. Works in buffers kept between calls: splitting an
// outline no larger than one split before allocates nothing.
bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices, ConvexPieces& pieces, std::string& error);

float SignedArea(const std::vector<Vector2>& points);

}  // namespace Engine
