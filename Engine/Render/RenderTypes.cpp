/*
 * Ties the rendering code to the engine's registries, so that components can be found by name and
 * asset files by suffix, and then hooks drawing and animation into the engine.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Render/AnimationClip.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Render/CameraRigShake.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/PolygonRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Engine/Render/WorldText.h"

namespace Engine {

void RegisterRenderTypes() {
  // The string, not the C++ type, is the key a component is registered under, so renaming one
  // leaves the other as it was.
  TypeRegistry::Register<Camera>("Camera");
  TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
  TypeRegistry::Register<TrailRenderer>("TrailRenderer");
  TypeRegistry::Register<ParticleSystem>("ParticleSystem");
  TypeRegistry::Register<Animator>("Animator");
  TypeRegistry::Register<PolygonRenderer>("PolygonRenderer");
  TypeRegistry::Register<WorldText>("WorldText");
  TypeRegistry::Register<CameraRig>("CameraRig");
  TypeRegistry::Register<CameraRigShake>("CameraRigShake");
  // Loaders go by the whole double suffix, which lets three kinds of asset share the .json ending.
  AssetDatabase::RegisterLoader(".sprite.json", &Sprite::Load);
  AssetDatabase::RegisterLoader(".anim.json", &AnimationClip::Load);
  AssetDatabase::RegisterLoader(".controller.json", &AnimatorController::Load);
  RenderSystem::Install();
  Animator::Install();
}

}  // namespace Engine
