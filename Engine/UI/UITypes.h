#pragma once

namespace Engine::UI {

// Registers the toolkit's components and assets by their template names, and
// joins the event system to the input and the UI renderer to the render system.
void RegisterUITypes();

}  // namespace Engine::UI
