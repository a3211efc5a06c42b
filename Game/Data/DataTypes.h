#pragma once
namespace Game {

// Registers the game's catalogue types under the names their asset files use.
void RegisterDataTypes();

}  // namespace Game
