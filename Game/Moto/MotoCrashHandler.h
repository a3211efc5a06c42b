#pragma once
// What a crash looks like, once: the rider goes limp, the wheels come off, the
// frame greys, an explosion, a death sound and a haptic pulse; then the crash
// is posted again so that every listener hears it twice.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Moto/MotoCharacterRagdoll.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoCrashHandler : public PFramework::Runtime::MonoCached {
 public:
  void CrashHandle();
  bool Crashed() const { return _crashed; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void StaticBus_PlayerCrash(const EventPlayerCrash* event);

 private:
  Engine::Ref<MotoCharacterRagdoll> _ragdoll;
  Engine::Ref<Engine::HingeJoint2D> _jointFront, _jointRear;
  bool _crashed = false;
};

}  // namespace Game
