/*
 * Gathers the set-up calls of the engine's facilities, asset loaders first, so that a host makes
 * one call before it opens its assets.
 */
#include "Engine/Host/EngineTypes.h"

#include "Engine/Assets/SceneFiles.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics2D/Physics2DTypes.h"
#include "Engine/Render/RenderTypes.h"
#include "Engine/Services/ServicesTypes.h"
#include "Engine/UI/UITypes.h"

namespace Engine {

void RegisterEngineTypes() {
  RegisterAssetLoaders();
  RegisterAudioTypes();
  RegisterRenderTypes();
  Input::Install();
  RegisterPhysics2DTypes();
  UI::RegisterUITypes();
  Ads::RegisterServicesTypes();
}

}  // namespace Engine
