#include "Engine/Render/RenderTypes.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Engine {

void RegisterRenderTypes() {
  TypeRegistry::Register<Camera>("Camera");
  TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
  AssetDatabase::RegisterLoader(".sprite.json", &Sprite::Load);
  RenderSystem::Install();
}

}  // namespace Engine
