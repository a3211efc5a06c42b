#include "Engine/Host/EngineTypes.h"

#include "Engine/Assets/SceneFiles.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterAssetLoaders();
}

}  // namespace Engine
