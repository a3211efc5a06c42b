#pragma once
// The lucky-spin popup: a spin button asks for a spin, the wheel turns, and the
// popup cannot be closed until the wheel has stopped and paid. Its free-spin
// timer is read by the menu's badge too.
#include "Engine/Core/Ref.h"
#include "Game/Events/EventUILuckySpin.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UILuckySpinWheel;

class UILuckySpin : public PFramework::Runtime::MonoCached {
 public:
  // Seconds until the free spin is available again; 0 or less: available now.
  static float TimeRemain();

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void StaticBus_LuckySpin(const EventUILuckySpin* event);
  void Wheel_OnSpinEnd();

 private:
  Engine::Ref<UILuckySpinWheel> _spinWheel;
  Engine::Ref<PFramework::Runtime::PopupBehaviour> _popup;
};

}  // namespace Game
