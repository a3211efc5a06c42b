/*
 * Forwards object queries to the owning GameObject, removes components from it, and switches
 * behaviours on and off through Lifecycle. Cast offsets and unhandled contact callbacks are
 * recorded in the class record, so what one instance learns serves all of its class.
 */
#include "Engine/Core/Component.h"

#include <algorithm>

#include "Engine/Core/ComponentClass.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/TypeRegistry.h"

namespace Engine {

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }
const std::string& Component::TypeName() const { return TypeRegistry::NameOf(*this); }

int32_t Component::LearnOffset(int lookup, const void* cast) const {
  // A failed cast is stored as kNotA, so the next lookup needs no dynamic_cast either.
  const int32_t offset = cast ? static_cast<int32_t>(static_cast<const char*>(cast) - reinterpret_cast<const char*>(this))
                              : ComponentClass::kNotA;
  class_->Learn(lookup, offset);
  return offset;
}

void Component::DestroyNow() {
  if (dynamic_cast<Transform*>(this)) return;  // a transform goes only with its object
  Lifecycle::Destroy(this);
  auto& list = gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  // Must come before the erase, which frees this and with it the gameObject_ pointer.
  ++gameObject_->componentsVersion_;
  list.erase(it);  // deletes this
}

bool Behaviour::IgnoresContact(Contact which) const {
  // One bit per contact: TriggerEnter is 3, so it tests mask 8.
  return class_ && (class_->inheritedContacts & (1u << static_cast<unsigned>(which)));
}

void Behaviour::SendContact(Contact which, const Collision2D* collision, Collider2D* other) {
  if (IgnoresContact(which)) return;
  // Cleared first, so a mark left by an earlier call can't be taken for this one.
  s_inheritedCall = nullptr;
  switch (which) {
    case Contact::CollisionEnter: OnCollisionEnter2D(*collision); break;
    case Contact::CollisionStay: OnCollisionStay2D(*collision); break;
    case Contact::CollisionExit: OnCollisionExit2D(*collision); break;
    case Contact::TriggerEnter: OnTriggerEnter2D(other); break;
    case Contact::TriggerStay: OnTriggerStay2D(other); break;
    case Contact::TriggerExit: OnTriggerExit2D(other); break;
  }
  // Only the base marks the call, and the base destroys nothing: `this` is still there then.
  if (s_inheritedCall == this && class_) class_->inheritedContacts |= static_cast<uint8_t>(1u << static_cast<unsigned>(which));
}

void Behaviour::set_enabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // The flag is already stored, but Lifecycle is told only for an awoken behaviour on an active
  // object.
  if (!gameObject() || !gameObject()->activeInHierarchy() || !awoken()) return;
  if (value)
    Lifecycle::Enable(this);
  else
    Lifecycle::Disable(this);
}

// The slot is -1 while the behaviour is not in the player loop's list.
bool Behaviour::isActiveAndEnabled() const { return runnerSlot_ >= 0; }

}  // namespace Engine
