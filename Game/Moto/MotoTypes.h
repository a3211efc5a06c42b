#pragma once
namespace Game {

// Registers the bike's and the riding controls' components under the names templates use.
void RegisterMotoTypes();

}  // namespace Game
