/*
 * Answers the crash event by running CrashHandle, which sets off the ragdoll, wheels, body colour
 * and feedback in one go, guarded by a flag. The explosion is pooled in Awake.
 */
#include "Game/Moto/MotoCrashHandler.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/Moto/MotoFeedback.h"
#include "Game/Moto/MotoRenderer.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void MotoCrashHandler::Fields(Engine::FieldVisitor& v) {
  v("_ragdoll", _ragdoll);
  v("_jointFront", _jointFront);
  v("_jointRear", _jointRear);
}

void MotoCrashHandler::Awake() {
  GamePool::Warm(PrefabFactory::FXMotoExplosion(), 1);  // the crash's blast is ready before the crash
  StaticBus<EventPlayerCrash>::Subscribe(this, &MotoCrashHandler::StaticBus_PlayerCrash);
}

void MotoCrashHandler::OnDestroy() {
  StaticBus<EventPlayerCrash>::Unsubscribe(this, &MotoCrashHandler::StaticBus_PlayerCrash);
}

void MotoCrashHandler::StaticBus_PlayerCrash(const EventPlayerCrash*) { CrashHandle(); }

void MotoCrashHandler::CrashHandle() {
  if (_crashed) return;
  // Set before anything else because this object also listens to the event posted at the end.
  // Without the flag, that post would bring it back here again and again.
  _crashed = true;
  if (_ragdoll) _ragdoll->SetEnabled(true);
  // A joint that may carry nothing breaks on the next step: the wheels come loose.
  for (Engine::HingeJoint2D* joint : {_jointFront.get(), _jointRear.get()}) {
    if (!joint) continue;
    joint->set_breakForce(0.0f);
    joint->set_breakTorque(0.0f);
  }
  if (auto* renderer = GetComponent<MotoRenderer>()) renderer->BlackoutMotoBody();
  MotoFeedback& feedback = MotoFeedback::Current();
  // Uses the bike's own transform, so the blast appears with its position and rotation.
  feedback.MotoExplosion(*TransformCached());
  feedback.PlayPlayerDies();
  feedback.HapticMedium();
  // Comes last, so listeners hearing the crash this second time find the bike already broken up.
  StaticBus<EventPlayerCrash>::Post();
}

}  // namespace Game
