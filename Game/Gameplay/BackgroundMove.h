#pragma once
// Parallax for a background carried by the camera: its tiles drift back by a
// fraction of each camera move, and jump one tile width when the middle tile
// strays past the bound, so the background never runs out.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class BackgroundMove : public PFramework::Runtime::MonoCached {
 public:
  // Moves every tile by `x` along the world x axis.
  void TranslateBackground(float x);

  void Awake() override;
  void LateUpdate() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  // A move given in the world, as the same move in `parent`'s local space.
  static Engine::Vector3 InParentSpace(const Engine::Transform& parent, Engine::Vector3 worldMove);

  std::vector<Engine::Ref<Engine::Transform>> _children;
  float _bound = 0.0f;
  float _distance = 0.0f;
  float _speed = -0.1f;
  float _lastPosX = 0.0f;
};

}  // namespace Game
