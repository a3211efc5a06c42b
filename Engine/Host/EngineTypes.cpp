#include "Engine/Host/EngineTypes.h"

#include "Engine/Assets/SceneFiles.h"
#include "Engine/Audio/AudioTypes.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterAssetLoaders();
  RegisterAudioTypes();
}

}  // namespace Engine
