#pragma once
// A timed change of properties of an object and its descendants
// ("*.anim.json"). Each curve drives one property of the object at a path
// below the animated one, through keys of (time, value):
//
//   {"length": 1.0, "loop": true, "curves": [
//     {"path": "Body/Arm", "property": "localEulerAngles.z", "keys": [[0, 0], [0.5, 30], [1, 0]]}]}
//
// Properties: localPosition.x|y|z, localEulerAngles.z, localScale.x|y,
// color.r|g|b|a (of the sprite renderer there), active (a step: on above 0.5).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

class FieldVisitor;

enum class AnimatedProperty {
  PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, ColorR, ColorG, ColorB, ColorA, Active
};

struct ClipCurve {
  std::string path;      // "" for the animated object itself
  std::string property;  // as listed above
  std::vector<Vector2> keys;  // (time, value), in time order
  bool step = false;     // hold each key's value until the next instead of blending
  void Fields(FieldVisitor& v);

  AnimatedProperty kind() const { return kind_; }
  float Evaluate(float time) const;

 private:
  friend class AnimationClip;
  AnimatedProperty kind_ = AnimatedProperty::PositionX;
};

class AnimationClip final : public Asset {
 public:
  static std::unique_ptr<Asset> Load(const std::filesystem::path& file, const std::string& name);
  static std::unique_ptr<AnimationClip> Create(std::string name, float length, bool loop, std::vector<ClipCurve> curves);

  float length() const { return length_; }
  bool isLooping() const { return loop_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }

  // The name of a property, or false when it is not one a clip can drive.
  static bool ParseProperty(const std::string& name, AnimatedProperty& out);

 private:
  AnimationClip() = default;
  void Validate();
  float length_ = 1.0f;
  bool loop_ = true;
  std::vector<ClipCurve> curves_;
};

}  // namespace Engine
