#pragma once
// Base of everything a handle can point at: scene objects, components, assets.
// Each object holds a slot in one table; handles (Ref<T>) name the slot and its
// generation, so a handle to a destroyed object reads empty instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct ObjectId {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }

  // Destroys at the end of the current frame (or after `delay` seconds of game time).
  static void Destroy(Object* object, float delay = 0.0f);
  // Destroys now. Prefer Destroy inside callbacks.
  static void DestroyImmediate(Object* object);
  bool destroyRequested() const { return destroyRequested_; }

  // The live object in a slot, or null when it was destroyed.
  static Object* Resolve(ObjectId id);
  // Runs the deferred destructions that are due; the player loop calls this once a frame.
  static void FlushDestroyed(double gameTime);

 protected:
  // The subclass's own teardown; it must end with the object deleted.
  virtual void DestroyNow() = 0;

 private:
  ObjectId id_;
  std::string name_;
  bool destroyRequested_ = false;
};

}  // namespace Engine
