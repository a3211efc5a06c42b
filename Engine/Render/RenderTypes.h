#pragma once

namespace Engine {

// Registers the rendering components, the sprite loader and the render phase. Safe to call again.
void RegisterRenderTypes();

}  // namespace Engine
