#pragma once
// Turns the four hold buttons into one control snapshot per physics step,
// posted as EventControl, until the run ends. The throttle ramps up by the
// fixed step, so what reaches the drive does not depend on the frame rate.
// Only pressing and lifting count: sliding a finger off a button does not
// release it.
#include "Engine/Core/Ref.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Moto/ControlPanel.h"

namespace Game {

class ControlManager : public Engine::Behaviour {
 public:
  // The tutorial leans the bike by itself through this.
  bool Left() const { return _left; }
  void SetLeft(bool value) { _left = value; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;

  void CpRotateLeft_OnPointerDown(const ControlPanel::Data&) { _left = true; }
  void CpRotateLeft_OnPointerUp(const ControlPanel::Data&) { _left = false; }
  void CpRotateRight_OnPointerDown(const ControlPanel::Data&) { _right = true; }
  void CpRotateRight_OnPointerUp(const ControlPanel::Data&) { _right = false; }
  void CpAccelerate_OnPointerDown(const ControlPanel::Data&) { _accelerate = true; }
  void CpAccelerate_OnPointerUp(const ControlPanel::Data&) { _accelerate = false; }
  void CpBrake_OnPointerDown(const ControlPanel::Data&) { _brake = true; }
  void CpBrake_OnPointerUp(const ControlPanel::Data&) { _brake = false; }
  void StaticBus_GameEnd(const EventGameEnd* event);

 private:
  void Connect(bool add);
  void Post() const;

  Engine::Ref<ControlPanel> _cpRotateLeft, _cpRotateRight, _cpAccelerate, _cpBrake;
  bool _left = false;
  bool _right = false;
  bool _accelerate = false;
  bool _brake = false;
  float _accelerateValue = 0.0f;
};

}  // namespace Game
