#pragma once
// A behaviour that keeps its own scene object and transform at hand.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace PFramework::Runtime {

class MonoCached : public Engine::Behaviour {
 public:
  // Looked up on first use and kept; looked up again once destroyed.
  Engine::Transform* TransformCached();
  Engine::GameObject* GameObjectCached();

  // World position and Euler angles of the cached transform.
  Engine::Vector3 Position() { return TransformCached()->position(); }
  void SetPosition(Engine::Vector3 position) { TransformCached()->set_position(position); }
  Engine::Vector3 EulerAngles() { return TransformCached()->eulerAngles(); }
  void SetEulerAngles(Engine::Vector3 angles) { TransformCached()->set_eulerAngles(angles); }

 private:
  Engine::Ref<Engine::GameObject> _gameObject;
  Engine::Ref<Engine::Transform> _transform;
};

}  // namespace PFramework::Runtime
