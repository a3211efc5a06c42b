#pragma once
// Alpha and input switches for a whole subtree. Nested groups combine: alphas
// multiply and either flag off anywhere above turns it off, up to a group that
// ignores its parents.
#include "Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class CanvasGroup final : public Behaviour {
 public:
  float alpha() const { return alpha_; }
  void set_alpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool interactable() const { return interactable_; }
  void set_interactable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void set_blocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void set_ignoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the enabled groups on `go` and above it add up to.
  static State Effective(const GameObject* go);

  void Fields(FieldVisitor& v) override;

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace Engine::UI
