/*
 * Gives the other party's object and its transform, or null when it is gone.
 */
#include "Engine/Physics2D/Collision2D.h"

#include "Engine/Core/GameObject.h"

namespace Engine {

GameObject* Collision2D::gameObject() const { return otherObject_; }
Transform* Collision2D::transform() const { return otherObject_ ? otherObject_->transform() : nullptr; }

}  // namespace Engine
