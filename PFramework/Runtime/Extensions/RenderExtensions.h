#pragma once
// Orthographic-camera measurements, sprite tinting, renderer bounds and
// animation clip lengths.
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"

namespace PFramework::Runtime {

struct CameraExtensions {
  // The view's full height / width in world units.
  static void SetHeight(Engine::Camera* camera, float height) { camera->set_orthographicSize(height / 2.0f); }
  static void SetWidth(Engine::Camera* camera, float width) {
    camera->set_orthographicSize(width / camera->aspect() / 2.0f);
  }
  static float GetHeight(const Engine::Camera* camera) { return 2.0f * camera->orthographicSize(); }
  static float GetWidth(const Engine::Camera* camera) { return 2.0f * camera->orthographicSize() * camera->aspect(); }
  // The view's edges in world coordinates.
  static float Top(const Engine::Camera* camera) { return camera->transform()->position().y + camera->orthographicSize(); }
  static float Bottom(const Engine::Camera* camera) {
    return camera->transform()->position().y - camera->orthographicSize();
  }
  static float Right(const Engine::Camera* camera) { return camera->transform()->position().x + GetWidth(camera) / 2.0f; }
  static float Left(const Engine::Camera* camera) { return camera->transform()->position().x - GetWidth(camera) / 2.0f; }
};

struct SpriteRendererExtensions {
  static void SetAlpha(Engine::SpriteRenderer* spriteRenderer, float alpha) {
    spriteRenderer->set_color(spriteRenderer->color().WithAlpha(alpha));
  }
};

struct AnimatorExtensions {
  // The length of the first clip of that name in the animator's controller, else 0.
  static float GetLength(const Engine::Animator* animator, std::string_view clipName) {
    return animator ? animator->ClipLength(clipName) : 0.0f;
  }
};

struct RendererBounds {
  // The union of the bounds of every renderer on the object and its active
  // descendants; zero-size bounds at the origin when there is none.
  static Engine::Bounds CalculateBounds(const Engine::GameObject* obj);
  static Engine::Bounds GetRendererBounds(const Engine::GameObject* go) { return CalculateBounds(go); }
};

}  // namespace PFramework::Runtime
