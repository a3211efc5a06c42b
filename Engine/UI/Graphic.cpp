/*
 * Gives drawable UI components their shared defaults: a rectangle, the enclosing canvas and a hit
 * test on that rectangle.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIMaterial.h"

namespace Engine::UI {

// Adds the rectangle when the object has none, so even this const call can change the object.
RectTransform* Graphic::rectTransform() const {
  auto* rt = GetComponent<RectTransform>();
  return rt ? rt : gameObject()->AddComponent<RectTransform>();
}

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vector2 screen) const { return rectTransform()->ContainsScreenPoint(screen); }

void Graphic::Awake() { rectTransform(); }

void Graphic::Fields(FieldVisitor& v) {
  v("color", color_);
  v("raycastTarget", raycastTarget_);
  v("material", material_);
}

}  // namespace Engine::UI
