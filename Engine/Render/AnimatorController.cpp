/*
 * Builds controllers from JSON or from layers passed in by code, and checks them before handing
 * them out. Validate also gathers the clips the states use, which Animator searches by clip name.
 */
#include "Engine/Render/AnimatorController.h"

#include <algorithm>

#include "Engine/Assets/AssetDatabase.h"

namespace Engine {

void AnimatorState::Fields(FieldVisitor& v) {
  v("name", name);
  v("clip", clip);
  v("speed", speed);
}

void AnimatorLayer::Fields(FieldVisitor& v) {
  v("name", name);
  v("weight", weight);
  v("blending", blending);
  v("defaultState", defaultState);
  v("states", states);
}

// Throws LoadError at the first problem, naming the layer by index and name. A layer without
// states is accepted if it names no default, and Animator then passes over it.
void AnimatorController::Validate() {
  clips_.clear();
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& l = layers_[i];
    std::string where = "layer " + std::to_string(i) + " ('" + l.name + "')";
    if (l.blending != "override" && l.blending != "additive")
      throw LoadError(where + ": blending must be \"override\" or \"additive\"");
    for (const AnimatorState& s : l.states) {
      if (s.name.empty()) throw LoadError(where + ": a state without a name");
      // States may share a clip or have none; the search keeps the list free of duplicates and
      // nulls.
      if (s.clip && std::find(clips_.begin(), clips_.end(), s.clip.get()) == clips_.end()) clips_.push_back(s.clip.get());
    }
    // Checked here because Animator would otherwise quietly start in state 0.
    if (!l.defaultState.empty() &&
        std::none_of(l.states.begin(), l.states.end(), [&](const AnimatorState& s) { return s.name == l.defaultState; }))
      throw LoadError(where + ": no state named '" + l.defaultState + "'");
  }
}

std::unique_ptr<AnimatorController> AnimatorController::Create(std::string name, std::vector<AnimatorLayer> layers) {
  std::unique_ptr<AnimatorController> c(new AnimatorController());
  c->set_name(std::move(name));
  c->layers_ = std::move(layers);
  c->Validate();
  return c;
}

std::unique_ptr<Asset> AnimatorController::Load(const std::filesystem::path& file, const std::string& name) {
  Json json = ReadJsonFile(file);
  std::unique_ptr<AnimatorController> c(new AnimatorController());
  c->set_name(name);
  try {
    // States refer to clips as assets, so this reader is given the asset resolver, which the clip
    // loader does without.
    FieldVisitor v = FieldVisitor::Reading(json, FieldContext{nullptr, &AssetDatabase::resolver()});
    v("layers", c->layers_);
    v.RejectUnknown();
    c->Validate();
  } catch (const LoadError& e) {
    throw LoadError(file.string() + ": " + e.what());
  }
  return c;
}

}  // namespace Engine
