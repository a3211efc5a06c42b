#pragma once
// Engine-internal: turns a collider's outline into Box2D fixtures. Every
// condition Box2D asserts on (and Debian's build aborts on) is checked here
// first and reported as an error naming the collider: polygons of more than 8
// points are split, degenerate outlines and points closer than Box2D's weld
// distance are refused or merged.
#include <box2d/box2d.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Vector2.h"

namespace Engine {

// Maps the collider's local points into its host body's frame.
struct ShapeFrame {
  Vector2 origin, axisX, axisY;
  Vector2 Map(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
  float RadiusScale() const;
  bool Mirrored() const { return Vector2::Cross(axisX, axisY) < 0.0f; }
};

class ShapeBuilder {
 public:
  // `ownerType` and `ownerName` (kept by reference) name the collider in
  // errors. Outlines are mapped, cleaned and split in buffers kept between
  // builders, so a collider built mid-ride reuses the room of those built
  // with the level.
  ShapeBuilder(b2Body* host, ShapeFrame frame, const b2FixtureDef& def, std::string_view ownerType,
               std::string_view ownerName, std::vector<b2Fixture*>& out)
      : host_(host), frame_(frame), def_(def), ownerType_(ownerType), ownerName_(ownerName), out_(out) {}

  void AddCircle(Vector2 centre, float radius);
  // Any simple outline, convex or not, in either winding.
  void AddPolygon(std::span<const Vector2> outline);
  // An open chain is solid on its right, walking from the first point to the
  // last (ground authored left to right is solid below); a loop is solid inside.
  void AddChain(std::span<const Vector2> points, bool loop);
  // Collides on both sides, without snagging at the joins.
  void AddTwoSidedChain(std::span<const Vector2> points);

  bool failed() const { return failed_; }

 private:
  void Error(const std::string& message);
  bool AddConvex(std::span<const Vector2> bodyPoints);
  // Box2D's chain, which collides on the right of each segment only.
  void AddBox2DChain(std::span<const Vector2> bodyPoints, bool loop);
  // The points in the host body's frame, in the builders' shared outline buffer.
  std::vector<Vector2>& MapAll(std::span<const Vector2> points) const;
  b2Fixture* Create(const b2Shape& shape);

  b2Body* host_;
  ShapeFrame frame_;
  b2FixtureDef def_;
  std::string_view ownerType_, ownerName_;
  std::vector<b2Fixture*>& out_;
  bool failed_ = false;
};

}  // namespace Engine
