/*
 * Changes chosen components of a transform by reading the current value, replacing those
 * components and writing the whole vector back through the setter. Pointers are used unchecked, so
 * callers pass live transforms.
 */
#include "PFramework/Runtime/Extensions/TransformExtensions.h"

#include "Engine/Core/GameObject.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"

namespace PFramework::Runtime {

void TransformExtensions::SetXY(Engine::Transform* transform, float x, float y) {
  // The current z is read back so that a sprite's depth survives a move in the plane.
  transform->set_position({x, y, transform->position().z});
}

void TransformExtensions::TranslateX(Engine::Transform* transform, float x) {
  transform->Translate({x, 0.0f, 0.0f});
}

void TransformExtensions::SetScaleXY(Engine::Transform* transform, float s) {
  transform->set_localScale({s, s, transform->localScale().z});
}

void TransformExtensions::SetLocalRotationZ(Engine::Transform* transform, float z) {
  // The x and y angles are read first, because the setter takes all three together.
  Engine::Vector3 e = transform->localEulerAngles();
  transform->set_localEulerAngles({e.x, e.y, z});
}

void TransformExtensions::DestroyChildren(Engine::Transform* transform) {
  // Delegates to the game object version, so both entry points share one destruction order.
  GameObjectExtensions::DestroyChildren(transform->gameObject());
}

void RectTransformExtensions::SetWidth(Engine::UI::RectTransform* rectTransform, float width) {
  rectTransform->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, width);
}

void RectTransformExtensions::SetAnchoredPositionY(Engine::UI::RectTransform* rectTransform, float y) {
  rectTransform->set_anchoredPosition({rectTransform->anchoredPosition().x, y});
}

}  // namespace PFramework::Runtime
