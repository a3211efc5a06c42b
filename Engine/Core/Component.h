#pragma once
// Components live on a GameObject, which owns them. Behaviours receive the
// lifecycle callbacks; the engine's own components (bodies, colliders,
// renderers) are behaviours too, so everything switches on and off one way.
#include <string>

#include "Engine/Core/ComponentClass.h"
#include "Engine/Core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class FieldVisitor;
class Collision2D;
class Collider2D;

class Component : public Object {
 public:
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // The component's authored fields, by their authored names. The same
  // declaration reads templates, writes copies and feeds the debug panel.
  virtual void Fields(FieldVisitor&) {}

  // Registered type name ("Rigidbody2D", "Game.MotoEngine").
  const std::string& TypeName() const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;

  bool awoken() const { return awoken_; }

  // This component as a T, or null when it is none: dynamic_cast's answer,
  // learnt once per pair of classes. Only for components on an object.
  template <class T>
  T* As() const {
    if (!class_) return dynamic_cast<T*>(const_cast<Component*>(this));
    const int lookup = ComponentClass::LookupIndex<T>();
    int32_t offset = class_->Offset(lookup);
    if (offset == ComponentClass::kUnknown) offset = LearnOffset(lookup, dynamic_cast<const T*>(this));
    if (offset == ComponentClass::kNotA) return nullptr;
    return reinterpret_cast<T*>(const_cast<char*>(reinterpret_cast<const char*>(this)) + offset);
  }

  // Lifecycle, in the phone engine's order. Every one is optional.
  virtual void Awake() {}
  virtual void OnDestroy() {}

 protected:
  Component() = default;
  void DestroyNow() override;

 private:
  friend class Behaviour;  // learns which contact callbacks its class leaves to the base
  friend class GameObject;
  friend class Lifecycle;
  friend class PlayerLoop;
  int32_t LearnOffset(int lookup, const void* cast) const;
  GameObject* gameObject_ = nullptr;
  ComponentClass* class_ = nullptr;  // set when the component joins its object
  bool awoken_ = false;
  bool destroyed_ = false;
};

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isActiveAndEnabled() const;

  virtual void OnEnable() {}
  virtual void Start() {}
  // A class that leaves one of these three to this base is seen to the
  // first time it is called and is not called for it again.
  virtual void Update() { s_inheritedCall = this; }
  virtual void LateUpdate() { s_inheritedCall = this; }
  virtual void FixedUpdate() { s_inheritedCall = this; }
  virtual void OnDisable() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // Contact callbacks, sent after each physics step, also to disabled behaviours
  // (as the phone engine does): a handler that cares tests enabled() itself.
  // Senders go through SendContact, which skips what a class leaves to these.
  virtual void OnCollisionEnter2D(const Collision2D&) { s_inheritedCall = this; }
  virtual void OnCollisionStay2D(const Collision2D&) { s_inheritedCall = this; }
  virtual void OnCollisionExit2D(const Collision2D&) { s_inheritedCall = this; }
  virtual void OnTriggerEnter2D(Collider2D*) { s_inheritedCall = this; }
  virtual void OnTriggerStay2D(Collider2D*) { s_inheritedCall = this; }
  virtual void OnTriggerExit2D(Collider2D*) { s_inheritedCall = this; }

  // The contact callbacks by number (a bit each in ComponentClass::inheritedContacts).
  enum class Contact : uint8_t { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
  // Whether this class is known to leave `which` to the base: sending it does nothing.
  bool IgnoresContact(Contact which) const;
  // Sends one contact callback (`collision` for the collision ones, `other`
  // for the trigger ones), unless the class is known to ignore it; the first
  // call that reaches the base teaches that to the class.
  void SendContact(Contact which, const Collision2D* collision, Collider2D* other);

  bool started() const { return started_; }

 private:
  friend class Lifecycle;
  friend class PlayerLoop;
  static inline const Behaviour* s_inheritedCall = nullptr;  // the last behaviour whose base callback ran
  bool enabled_ = true;
  bool started_ = false;
  int runnerSlot_ = -1;  // index in the player loop's list while enabled and active
  int phaseSlots_[3] = {-1, -1, -1};  // in the FixedUpdate, Update and LateUpdate lists
};

}  // namespace Engine
