#pragma once
namespace Game {

// Registers the run-lifecycle components under the names scenes use.
void RegisterGameplayTypes();

}  // namespace Game
