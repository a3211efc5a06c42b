#pragma once
// A body of water: the box of the trigger BoxCollider2D on its object, its
// surface the box's top edge (the object is not rotated). Every physics step
// each dynamic body inside is lifted by the weight of the water its solid
// shapes push aside (density × submerged area × gravity, at the submerged
// part's centroid) and slowed in proportion to that area, so boxes and planks
// float, bob and settle by their own shape and mass. Polygons, boxes and
// circles count; edges and chains have no area. A body coming in is
// announced once, with the point on the surface above it.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {

struct WaterEntry {
  Rigidbody2D* body = nullptr;
  Vector2 point;     // on the surface, above the body's centre of mass
  Vector2 velocity;  // the body's, as it came in
};

// The part of a shape below a horizontal line, in world units.
struct SubmergedPart {
  float area = 0.0f;
  Vector2 centroid;
};

class WaterVolume2D : public Behaviour {
 public:
  float density() const { return density_; }
  void set_density(float value) { density_ = value; }
  float linearDrag() const { return linearDrag_; }
  float angularDrag() const { return angularDrag_; }

  // World extent of the water (empty without its box).
  float surfaceLevel() const;
  float left() const;
  float right() const;
  float bottom() const;

  // The solid area of `body` below the surface, summed over its shapes.
  SubmergedPart Submerged(const Rigidbody2D& body) const;
  // Bodies inside now, in the order they came in.
  std::vector<Rigidbody2D*> Bodies() const;

  Event<const WaterEntry&> onBodyEnter;

  // A convex or simple polygon of at most kMaxPolygonPoints points.
  static constexpr int kMaxPolygonPoints = 16;
  static SubmergedPart PolygonBelow(const Vector2* points, int count, float level);
  static SubmergedPart CircleBelow(Vector2 centre, float radius, float level);

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

 private:
  struct Inside {
    Ref<Rigidbody2D> body;
    int colliders = 0;
  };
  Inside* Find(const Rigidbody2D* body);

  float density_ = 1.0f;
  float linearDrag_ = 2.0f;
  float angularDrag_ = 1.0f;
  Ref<BoxCollider2D> box_;
  std::vector<Inside> inside_;
};

}  // namespace Engine
