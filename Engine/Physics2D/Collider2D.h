#pragma once
// Base of every collider. A collider attaches to the nearest enabled
// Rigidbody2D on its object or up its parents; without one it stands alone as
// static geometry on a body of its own. Its outline is described in its own
// local space (offset and scale included) and mapped into the body's.
// Layer and tag come from its object; the layer collision matrix and the
// trigger flag decide what it meets.
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsMaterial2D;
class Rigidbody2D;
class ShapeBuilder;

class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void set_isTrigger(bool value);
  Vector2 offset() const { return offset_; }
  void set_offset(Vector2 value);
  PhysicsMaterial2D* sharedMaterial() const { return material_.get(); }
  void set_sharedMaterial(PhysicsMaterial2D* material);
  // The surface in use: this collider's material, else its body's, else the default.
  float friction() const;
  float bounciness() const;

  Rigidbody2D* attachedRigidbody() const { return attached_; }
  bool IsTouching(const Collider2D* other) const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // Box2D shapes in use (a large polygon is several convex pieces; 0 when the
  // outline was rejected or the collider is off).
  int shapeCount() const { return static_cast<int>(fixtures_.size()); }

  void Fields(FieldVisitor& v) override;

  // Engine-internal.
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // Describes the outline, in this collider's local space, to the builder.
  virtual void BuildShapes(ShapeBuilder& builder) const = 0;
  // Call after a change of the outline.
  void Rebuild();

 private:
  friend class Rigidbody2D;
  friend class PhysicsWorld;
  Rigidbody2D* FindBody() const;
  bool LiveInHierarchy() const;
  void Attach();
  void Detach();
  void CreateFixtures();
  void DestroyFixtures();
  void ApplyMaterial();
  // Per step: follow layer, scale and placement changes made by game code.
  void Sync();

  bool isTrigger_ = false;
  Vector2 offset_;
  AssetRef<PhysicsMaterial2D> material_;

  Rigidbody2D* attached_ = nullptr;
  b2Body* host_ = nullptr;
  bool ownsHost_ = false;
  bool attachedOnce_ = false;
  std::vector<b2Fixture*> fixtures_;
  int layer_ = 0;
  uint32_t placementVersion_ = 0;  // ChainVersion (alone) or ChainVersionBelow (on a body)
  Vector3 builtScale_{1, 1, 1};
  uint32_t materialVersion_ = 0;
  const PhysicsMaterial2D* appliedMaterial_ = nullptr;
};

}  // namespace Engine
