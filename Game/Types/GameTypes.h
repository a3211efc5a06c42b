#pragma once
namespace Game {

// Registers every game component and catalogue type; call after the engine's types.
void RegisterGameTypes();

}  // namespace Game
