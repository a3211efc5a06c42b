#pragma once
// Puts the level's background behind the camera, as the camera's child, so
// the background travels with it (its tiles scroll through BackgroundMove).
#include "Engine/Core/Component.h"
#include "Game/Events/EventLevelConstruct.h"

namespace Game {

class CameraBackground : public Engine::Behaviour {
 public:
  // The list position for a 1-based background id, clamped into a list of `count`.
  static int BackgroundIndex(int backgroundID, int count);

  void Awake() override;
  void OnDestroy() override;

  void StaticBus_LevelConstruct(const EventLevelConstruct* event);
};

}  // namespace Game
