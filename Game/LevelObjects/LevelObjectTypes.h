#pragma once
namespace Game {

// Registers the level objects under the names level templates use.
void RegisterLevelObjectTypes();

}  // namespace Game
