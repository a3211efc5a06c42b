/*
 * Binds level object classes to text names in the engine's type registry, so that a template can
 * refer to a class by its name. RegisterLevelObjectTypes does this in one unconditional pass and
 * keeps no state of its own. Each string equals its class name, but nothing ties the two together:
 * a class can be renamed freely while its string stays, whereas a changed string no longer matches
 * the templates that use it. FlungBody is left out because it names no fields itself; its two
 * derived classes are registered instead.
 */
#include "Game/LevelObjects/LevelObjectTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/LevelObjects/Hazards/BallFalling.h"
#include "Game/LevelObjects/Hazards/Fan.h"
#include "Game/LevelObjects/Hazards/Saw.h"
#include "Game/LevelObjects/Hazards/SawTriggerScript.h"
#include "Game/LevelObjects/Hazards/TNTAddForceObject.h"
#include "Game/LevelObjects/Hazards/TNTScript.h"
#include "Game/LevelObjects/Hazards/TriggerSawMoveUpMap9.h"
#include "Game/LevelObjects/Moving/BezierMovement.h"
#include "Game/LevelObjects/Moving/BezierSpline.h"
#include "Game/LevelObjects/Moving/ObjectMove.h"
#include "Game/LevelObjects/Moving/ObjectMoveAndBack.h"
#include "Game/LevelObjects/Moving/ObjectMoveAndBackScript.h"
#include "Game/LevelObjects/Moving/ObjectRotation.h"
#include "Game/LevelObjects/Moving/ObjectRotation2.h"
#include "Game/LevelObjects/Moving/ObjectTriggerMove.h"
#include "Game/LevelObjects/Moving/SplinePath.h"
#include "Game/LevelObjects/Moving/SplineShape.h"
#include "Game/LevelObjects/Moving/SwitchButton.h"
#include "Game/LevelObjects/Platforms/BoxOnWater.h"
#include "Game/LevelObjects/Platforms/PlankIce.h"
#include "Game/LevelObjects/Platforms/PlankIcePiece.h"
#include "Game/LevelObjects/Platforms/PlankWood.h"
#include "Game/LevelObjects/Platforms/SwingScript.h"
#include "Game/LevelObjects/Platforms/WaterRenderLayer.h"
#include "Game/LevelObjects/TriggerTutorialSpin.h"
#include "Game/LevelObjects/Triggers/ItemCollectable.h"
#include "Game/LevelObjects/Triggers/ItemRocket.h"
#include "Game/LevelObjects/Triggers/OlympicZone.h"
#include "Game/LevelObjects/Triggers/PlayerStay.h"
#include "Game/LevelObjects/Triggers/TriggerActive.h"
#include "Game/LevelObjects/Triggers/TriggerActiveSoundMotor.h"
#include "Game/LevelObjects/Triggers/TriggerAndDisable.h"
#include "Game/LevelObjects/Triggers/TriggerChangeRigibody.h"
#include "Game/LevelObjects/Triggers/TriggerDeactive.h"
#include "Game/LevelObjects/Triggers/TriggerSpinPlayer.h"
#include "Game/LevelObjects/Water/WaterSplash.h"
#include "Game/LevelObjects/Water/WaterWaves.h"

namespace Game {

// A new component needs its header included above and a line here. The compiler checks the class
// but not the string, so a misspelt name still builds.
void RegisterLevelObjectTypes() {
  using Engine::TypeRegistry;
  // Hazards.
  TypeRegistry::Register<Saw>("Saw");
  // Not interchangeable with Saw: this speed is in degrees per second, Saw's in degrees per
  // physics step, and the field names differ too.
  TypeRegistry::Register<SawTriggerScript>("SawTriggerScript");
  TypeRegistry::Register<TNTScript>("TNTScript");
  // Shares all its behaviour with TriggerSawMoveUpMap9 through FlungBody. Only the authored name
  // of the flung body differs, `_rigidbody` here and `_sawRigid` there, so template data for one
  // does not fit the other.
  TypeRegistry::Register<TNTAddForceObject>("TNTAddForceObject");
  TypeRegistry::Register<TriggerSawMoveUpMap9>("TriggerSawMoveUpMap9");
  TypeRegistry::Register<BallFalling>("BallFalling");
  TypeRegistry::Register<Fan>("Fan");
  // Breakable and floating platforms, and the water.
  TypeRegistry::Register<PlankIce>("PlankIce");
  TypeRegistry::Register<PlankIcePiece>("PlankIcePiece");
  TypeRegistry::Register<PlankWood>("PlankWood");
  TypeRegistry::Register<SwingScript>("SwingScript");
  TypeRegistry::Register<BoxOnWater>("BoxOnWater");
  TypeRegistry::Register<WaterRenderLayer>("WaterRenderLayer");
  TypeRegistry::Register<WaterSplash>("WaterSplash");
  TypeRegistry::Register<WaterWaves>("WaterWaves");
  // Movers and curved tracks.
  TypeRegistry::Register<ObjectMove>("ObjectMove");
  TypeRegistry::Register<ObjectMoveAndBack>("ObjectMoveAndBack");
  // Unlike ObjectMoveAndBack, this one can be switched through IObjectActivable and makes a single
  // round trip even with no return delay.
  TypeRegistry::Register<ObjectMoveAndBackScript>("ObjectMoveAndBackScript");
  TypeRegistry::Register<ObjectRotation>("ObjectRotation");
  TypeRegistry::Register<ObjectRotation2>("ObjectRotation2");
  TypeRegistry::Register<ObjectTriggerMove>("ObjectTriggerMove");
  TypeRegistry::Register<SplinePath>("SplinePath");
  TypeRegistry::Register<SplineShape>("SplineShape");
  // Finds its track through the SplineShape on its target object, so the two are used together.
  TypeRegistry::Register<BezierSpline>("BezierSpline");
  // Needs both a BezierSpline and a body reference; with either unset it moves nothing.
  TypeRegistry::Register<BezierMovement>("BezierMovement");
  TypeRegistry::Register<SwitchButton>("SwitchButton");
  // Trigger zones, pickups and authored markers.
  TypeRegistry::Register<TriggerActive>("TriggerActive");
  TypeRegistry::Register<TriggerDeactive>("TriggerDeactive");
  // OlympicActive and OlympicDeactive have no include of their own name above; they come in
  // through another of the headers.
  TypeRegistry::Register<OlympicActive>("OlympicActive");
  TypeRegistry::Register<OlympicDeactive>("OlympicDeactive");
  TypeRegistry::Register<TriggerChangeRigibody>("TriggerChangeRigibody");
  TypeRegistry::Register<TriggerTutorialSpin>("TriggerTutorialSpin");
  TypeRegistry::Register<ItemCollectable>("ItemCollectable");
  TypeRegistry::Register<ItemRocket>("ItemRocket");
  TypeRegistry::Register<TriggerAndDisable>("TriggerAndDisable");
  TypeRegistry::Register<TriggerSpinPlayer>("TriggerSpinPlayer");
  TypeRegistry::Register<TriggerActiveSoundMotor>("TriggerActiveSoundMotor");
  TypeRegistry::Register<PlayerStay>("PlayerStay");
}

}  // namespace Game
