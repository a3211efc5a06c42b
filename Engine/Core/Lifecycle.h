#pragma once
// The callback rules of the object model, in one place: Awake and OnEnable when
// an object first becomes active in the hierarchy, OnEnable / OnDisable as it
// or a behaviour switches, OnDestroy for components that woke.
namespace Engine {

class Behaviour;
class Component;
class GameObject;

class Lifecycle {
 public:
  // `object` just became active in the hierarchy: wake and enable its subtree.
  static void Activate(GameObject* object);
  // `object` is about to stop being active in the hierarchy.
  static void Deactivate(GameObject* object);
  // A component joined an object that is active in the hierarchy.
  static void Attach(Component* component);
  static void Enable(Behaviour* behaviour);
  static void Disable(Behaviour* behaviour);
  static void Destroy(Component* component);
};

}  // namespace Engine
