#pragma once
// The process's 2D physics: settings, the layer collision matrix, queries and
// the step. The player loop steps it once per fixed step (after behaviours'
// FixedUpdate and the physics-step tweens); contact callbacks are delivered
// right after each step, never inside it.
#include <cstdint>
#include <vector>

#include "Engine/Core/Vector2.h"

namespace Engine {

class Collider2D;

// Where a ray meets a collider.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;  // of the surface, pointing back along the ray
  float distance = 0.0f;
};

class Physics2D {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr int kLayerCount = 32;

  static Vector2 gravity();
  static void set_gravity(Vector2 g);
  static int velocityIterations();
  static void set_velocityIterations(int n);
  static int positionIterations();
  static void set_positionIterations(int n);
  // Off: the player loop does not step; call Simulate yourself.
  static bool autoSimulation();
  static void set_autoSimulation(bool on);
  // Whether overlap queries report trigger colliders.
  static bool queriesHitTriggers();
  static void set_queriesHitTriggers(bool on);

  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static bool LayersCollide(int layerA, int layerB);

  // Every enabled collider on the layers of `layerMask` whose shape overlaps
  // the circle, each once.
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = kAllLayers);
  static void OverlapCircleAll(Vector2 point, float radius, int layerMask, std::vector<Collider2D*>& results);
  // Every enabled collider on the layers of `layerMask` that the ray from
  // `origin` along `direction` meets within `distance`, nearest first, each
  // once at its nearest point.
  static void RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                         std::vector<RaycastHit2D>& results);
  // The nearest of them that `accept` takes (every one when it is null) into
  // `hit`; false when there is none. Farther colliders are never looked at.
  static bool Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, RaycastHit2D& hit,
                      bool (*accept)(const Collider2D&) = nullptr);

  // One step of `step` seconds: game-code moves of transforms are taken in,
  // Box2D steps, poses are written back, overloaded joints break, then the
  // contact callbacks run.
  static void Simulate(float step);

  // Joins the player loop (once; registration calls it).
  static void Install();
};

}  // namespace Engine
