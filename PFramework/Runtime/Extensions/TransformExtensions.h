#pragma once
// Setting single components of positions, scales, angles and UI rectangles.
#include "Engine/Core/Transform.h"
#include "Engine/UI/RectTransform.h"

namespace PFramework::Runtime {

struct TransformExtensions {
  // World position (x, y, unchanged z).
  static void SetXY(Engine::Transform* transform, float x, float y);
  static void TranslateX(Engine::Transform* transform, float x);
  // Local scale (s, s, unchanged z).
  static void SetScaleXY(Engine::Transform* transform, float s);
  static void SetLocalRotationZ(Engine::Transform* transform, float z);
  // Last child first, at the end of the frame.
  static void DestroyChildren(Engine::Transform* transform);
};

struct RectTransformExtensions {
  // The horizontal size, measured against the current anchors.
  static void SetWidth(Engine::UI::RectTransform* rectTransform, float width);
  // Anchored position (unchanged x, y).
  static void SetAnchoredPositionY(Engine::UI::RectTransform* rectTransform, float y);
};

}  // namespace PFramework::Runtime
