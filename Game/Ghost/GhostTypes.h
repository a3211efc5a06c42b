#pragma once

namespace Game {

// The ghost's components, for scenes and templates to create by name.
void RegisterGhostTypes();

}  // namespace Game
