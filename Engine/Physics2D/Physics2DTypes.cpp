/*
 * Ties each 2D physics class to the name that data files know it by, then hooks the simulation
 * into the player loop, so one call at startup readies both.
 */
#include "Engine/Physics2D/Physics2DTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/ChainCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/EdgeCollider2D.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/PhysicsMaterial2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Physics2D/WaterVolume2D.h"

namespace Engine {

void RegisterPhysics2DTypes() {
  TypeRegistry::Register<Rigidbody2D>("Rigidbody2D");
  TypeRegistry::Register<BoxCollider2D>("BoxCollider2D");
  TypeRegistry::Register<CircleCollider2D>("CircleCollider2D");
  TypeRegistry::Register<PolygonCollider2D>("PolygonCollider2D");
  TypeRegistry::Register<EdgeCollider2D>("EdgeCollider2D");
  TypeRegistry::Register<ChainCollider2D>("ChainCollider2D");
  TypeRegistry::Register<HingeJoint2D>("HingeJoint2D");
  // An asset type, not a component: its string is the "type" written in material files, so
  // renaming it would break those already authored.
  TypeRegistry::Register<PhysicsMaterial2D>("PhysicsMaterial2D");
  TypeRegistry::Register<WaterVolume2D>("WaterVolume2D");
  Physics2D::Install();
}

}  // namespace Engine
