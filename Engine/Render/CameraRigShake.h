#pragma once
// Camera shakes from a list of presets: a shake is a jitter of up to
// `strength` world units (and `rotation` degrees of roll) at `frequency`
// swings a second, fading out over `duration`. Shakes started while one runs
// add up. On a camera rig the rig applies the offset; alone, the component
// moves its object itself and puts it back when the shake ends.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

struct ShakePreset {
  std::string name = "Shake";
  Vector2 strength{0.3f, 0.3f};
  float duration = 0.5f;
  float frequency = 18.0f;
  float rotation = 0.0f;
  bool unscaledTime = false;
  void Fields(FieldVisitor& v);
};

class CameraRigShake final : public Behaviour {
 public:
  const std::vector<ShakePreset>& ShakePresets() const { return _shakePresets; }
  void SetShakePresets(std::vector<ShakePreset> presets) { _shakePresets = std::move(presets); }
  // Plays the preset at `index`; false (and nothing plays) when there is none.
  bool Shake(int index);
  bool Shake(const std::string& presetName);
  void Shake(const ShakePreset& preset);
  void StopShaking();
  bool isShaking() const { return !shakes_.empty(); }
  int activeShakeCount() const { return static_cast<int>(shakes_.size()); }

  // The combined offset and roll now.
  Vector2 offset() const { return offset_; }
  float roll() const { return roll_; }
  // Advances the shakes by the given times.
  void Step(float dt, float unscaledDt);
  // Advances by this frame's times unless already done this frame (LateUpdate
  // and the rig both ask, whichever runs first steps).
  void StepThisFrame();

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // A shake playing: the preset's motion without its name, so starting one
  // copies no string.
  struct Running {
    Vector2 strength;
    float duration = 0.0f;
    float frequency = 0.0f;
    float rotation = 0.0f;
    bool unscaledTime = false;
    float elapsed = 0.0f;
    float phase = 0.0f;
  };
  void Apply();

  static constexpr size_t kMostShakesAtOnce = 4;
  std::vector<ShakePreset> _shakePresets{ShakePreset{}};
  int _playOnStart = -1;  // a preset to play when the object first runs; -1: none
  std::vector<Running> shakes_;
  Vector2 offset_;
  float roll_ = 0.0f;
  Vector2 applied_;  // what this component itself added to its transform (no rig)
  float appliedRoll_ = 0.0f;
  int stepped_ = -1;  // frame of the last Step, so the rig and LateUpdate step once
  uint32_t started_ = 0;
};

}  // namespace Engine
