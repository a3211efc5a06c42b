/*
 * Finds the rig on its own object at Awake, then waits for the level event, whose player transform
 * becomes the rig's target and sets the camera's starting place. An event without a player changes
 * nothing.
 */
#include "Game/Gameplay/CameraScript.h"

#include "Engine/Core/GameObject.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void CameraScript::Awake() {
  _camera = GetComponent<Engine::CameraRig>();
  StaticBus<EventLevelConstruct>::Subscribe(this, &CameraScript::StaticBus_LevelConstruct);
}

void CameraScript::OnDestroy() {
  StaticBus<EventLevelConstruct>::Unsubscribe(this, &CameraScript::StaticBus_LevelConstruct);
}

void CameraScript::StaticBus_LevelConstruct(const EventLevelConstruct* event) {
  Engine::Transform* player = event->PlayerTransform();
  if (!player) return;
  if (_camera) _camera->AddCameraTarget(player, 1.0f, 1.0f, 0.0f, {kLookAhead, 0.0f});
  const Engine::Vector3 bike = player->position();
  // Runs even without a rig: a bike at x 10 puts the camera at x 6.
  PFramework::Runtime::TransformExtensions::SetXY(transform(), bike.x - kLookAhead, bike.y);
}

}  // namespace Game
