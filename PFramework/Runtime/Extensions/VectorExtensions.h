#pragma once
// Component-wise products and random picks from integer ranges.
#include "Engine/Core/Random.h"
#include "Engine/Core/Vector2Int.h"
#include "Engine/Core/Vector3.h"

namespace PFramework::Runtime {

struct Vector3Extensions {
  static Engine::Vector3 MultipliedBy(Engine::Vector3 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

struct Vector2IntExtensions {
  // From v.x up to but not including v.y, from the engine's seedable source.
  static int RandomWithin(Engine::Vector2Int v) { return Engine::Random::Range(v.x, v.y); }
};

}  // namespace PFramework::Runtime
