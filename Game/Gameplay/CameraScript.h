#pragma once
// Hands the bike to the camera rig once the level is built.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/CameraRig.h"
#include "Game/Events/EventLevelConstruct.h"

namespace Game {

class CameraScript : public Engine::Behaviour {
 public:
  // The rig looks this far ahead of the bike, in the riding direction.
  static constexpr float kLookAhead = 4.0f;

  void Awake() override;
  void OnDestroy() override;

  void StaticBus_LevelConstruct(const EventLevelConstruct* event);

 private:
  Engine::Ref<Engine::CameraRig> _camera;
};

}  // namespace Game
