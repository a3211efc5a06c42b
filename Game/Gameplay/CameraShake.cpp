/*
 * Turns each posted camera-shake event into one shake of the rig component found at Awake. Without
 * that component the event is ignored; the subscription lasts from Awake to OnDestroy.
 */
#include "Game/Gameplay/CameraShake.h"

#include "Engine/Core/GameObject.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void CameraShake::Awake() {
  _cameraShake = GetComponent<Engine::CameraRigShake>();
  StaticBus<EventCameraShake>::Subscribe(this, &CameraShake::StaticBus_CameraShake);
}

void CameraShake::OnDestroy() {
  StaticBus<EventCameraShake>::Unsubscribe(this, &CameraShake::StaticBus_CameraShake);
}

void CameraShake::StaticBus_CameraShake(const EventCameraShake*) {
  if (_cameraShake) _cameraShake->Shake(0);
}

}  // namespace Game
