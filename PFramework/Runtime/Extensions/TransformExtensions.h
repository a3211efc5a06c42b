#pragma once
// Setting single components of positions, scales and angles.
#include "Engine/Core/Transform.h"

namespace PFramework::Runtime {

struct TransformExtensions {
  // World position (x, y, unchanged z).
  static void SetXY(Engine::Transform* transform, float x, float y);
  static void TranslateX(Engine::Transform* transform, float x);
  // Local scale (s, s, unchanged z).
  static void SetScaleXY(Engine::Transform* transform, float s);
  static void SetLocalRotationZ(Engine::Transform* transform, float z);
  // Last child first, at the end of the frame.
  static void DestroyChildren(Engine::Transform* transform);
};

struct Vector3Extensions {
  static Engine::Vector3 MultipliedBy(Engine::Vector3 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

}  // namespace PFramework::Runtime
