#pragma once
// Render devices alive now, so a texture that goes away can free its uploads.
#include <vector>

namespace Engine {

class RenderDevice;
std::vector<RenderDevice*>& LiveDevices();

}  // namespace Engine
