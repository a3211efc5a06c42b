#pragma once
// Shakes the camera when something explodes: the first preset of the rig's shake.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/CameraRigShake.h"
#include "Game/Events/EventCameraShake.h"

namespace Game {

class CameraShake : public Engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  void StaticBus_CameraShake(const EventCameraShake* event);

 private:
  Engine::Ref<Engine::CameraRigShake> _cameraShake;
};

}  // namespace Game
