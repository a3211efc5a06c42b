#pragma once
namespace Game {

// Registers the in-run screens' components under the names templates use.
void RegisterGameUITypes();

}  // namespace Game
