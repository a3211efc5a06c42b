#pragma once
namespace Engine {

// Registers the physics components and material for data files, and joins
// the physics step to the player loop.
void RegisterPhysics2DTypes();

}  // namespace Engine
