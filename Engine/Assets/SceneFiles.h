#pragma once
// Scenes from assets/: "scenes/build.json" lists the scene names by build
// index, and "<Name>.scene.json" holds {"objects": [root objects]} in the
// template format.
#include <string>
#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"

namespace Engine {

class SceneFiles final : public ISceneSource {
 public:
  // Reads the build list; throws LoadError when it is missing or broken.
  void Open();

  int sceneCount() const override { return static_cast<int>(names_.size()); }
  std::string SceneName(int buildIndex) const override { return names_.at(static_cast<size_t>(buildIndex)); }
  void Prepare(int buildIndex) override;
  void Populate(int buildIndex, Scene& scene) override;

 private:
  std::vector<std::string> names_;
  // Roots built by Prepare, detached and not yet awake, waiting for Populate.
  int preparedIndex_ = -1;
  std::vector<std::unique_ptr<GameObject>> prepared_;
};

// Registers the loaders of templates, catalogue assets and scenes.
void RegisterAssetLoaders();

}  // namespace Engine
