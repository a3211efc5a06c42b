#pragma once
// Plays an animator controller on an object: each layer is in one named state
// whose clip advances with the animator's speed times the state's speed; the
// layers' values are blended by their weights and written to the animated
// objects after every Update and before LateUpdate (or, animating with the
// physics, right after every physics step). Properties no clip drives
// keep the values they had before the animator first touched them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/AnimatorController.h"

namespace Engine {

class SpriteRenderer;
class Transform;

struct AnimatorStateInfo {
  int shortNameHash = 0;
  float normalizedTime = 0.0f;  // whole loops plus the fraction of the current one
  float length = 0.0f;          // seconds of the state's clip
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view name) const;
};

class Animator final : public Behaviour {
 public:
  static int StringToHash(std::string_view name);

  AnimatorController* controller() const { return _controller.get(); }
  void set_controller(AnimatorController* c);
  float speed() const { return _speed; }
  void set_speed(float s) { _speed = s; }
  bool unscaledTime() const { return _unscaledTime; }
  void set_unscaledTime(bool u) { _unscaledTime = u; }
  // Advanced by each physics step (right after it) instead of by the frame:
  // for rigs whose pose reaches the physics, such as a rider's limb bodies.
  bool animatePhysics() const { return _animatePhysics; }
  void set_animatePhysics(bool a) { _animatePhysics = a; }

  int layerCount() const { return static_cast<int>(layers_.size()); }
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  // Weights are kept in 0..1. The first layer always counts fully.
  void SetLayerWeight(int layer, float weight);

  // Switches a layer (-1: the first layer that has it) to a state at a
  // normalized time. Unknown states are reported and ignored.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0.0f);
  bool HasState(int layer, int stateNameHash) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  // Advances by `dt` seconds and writes the pose (the loop does this every frame).
  void Update(float dt);
  // The length of the first clip of that name in the controller, else 0.
  float ClipLength(std::string_view clipName) const;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Install();  // joins the player loop

 private:
  struct LayerState {
    int state = 0;
    float time = 0.0f;  // seconds into the state
    float weight = 1.0f;
  };
  struct Binding {
    AnimatedProperty kind;
    Ref<Transform> transform;
    Ref<GameObject> object;
    Ref<SpriteRenderer> sprite;
    float rest = 0.0f;
    float value = 0.0f;  // being blended this frame
  };
  void Bind();
  int FindBinding(const std::string& path, AnimatedProperty kind);
  float Read(const Binding& b) const;
  void Write(Binding& b, float v);
  void Evaluate();
  static void UpdateAll(bool physicsStep);
  static void UpdateFrame() { UpdateAll(false); }
  static void UpdateStep() { UpdateAll(true); }

  AssetRef<AnimatorController> _controller;
  float _speed = 1.0f;
  bool _unscaledTime = false;
  bool _animatePhysics = false;
  std::vector<LayerState> layers_;
  std::vector<Binding> bindings_;
  // Per layer and state, per curve: the index of its binding.
  std::vector<std::vector<std::vector<int>>> curveBindings_;
};

}  // namespace Engine
