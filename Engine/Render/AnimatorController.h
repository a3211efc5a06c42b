#pragma once
// The states an animator can be in ("*.controller.json"): layers, each with
// named states that play clips, a starting state and a weight. Layers above
// the first blend their clips over the ones below by their weight (override)
// or add to them (additive).
//
//   {"layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "RiderIdle"}]},
//               {"name": "LeanBack", "weight": 0, "states": [{"name": "Lean", "clip": "RiderLeanBack"}]}]}
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Render/AnimationClip.h"

namespace Engine {

struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;
  float speed = 1.0f;
  void Fields(FieldVisitor& v);
};

struct AnimatorLayer {
  std::string name;
  float weight = 1.0f;
  std::string blending = "override";  // override | additive
  std::string defaultState;           // empty: the first state
  std::vector<AnimatorState> states;
  void Fields(FieldVisitor& v);
};

class AnimatorController final : public Asset {
 public:
  static std::unique_ptr<Asset> Load(const std::filesystem::path& file, const std::string& name);
  static std::unique_ptr<AnimatorController> Create(std::string name, std::vector<AnimatorLayer> layers);

  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  // Every clip its states play, each once, in the order first met.
  const std::vector<AnimationClip*>& animationClips() const { return clips_; }

 private:
  AnimatorController() = default;
  void Validate();
  std::vector<AnimatorLayer> layers_;
  std::vector<AnimationClip*> clips_;
};

}  // namespace Engine
