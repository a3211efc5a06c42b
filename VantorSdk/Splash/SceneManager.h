#pragma once
// The SDK's scene switcher: loads scenes by name and remembers the one
// before, so BackScene() returns there. A persistent scene singleton made on
// first use; both names start as "Splash".
#include <string>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Vantor {

class SceneManager : public Engine::Behaviour {
 public:
  static SceneManager* INSTANCE();

  void ChangeScene(std::string_view scene);
  // To the previous scene; to "Splash" when there is none.
  void BackScene();
  void ReloadScene();

  const std::string& oldScene() const { return _oldScene; }
  const std::string& currentScene() const { return _currentScene; }
  // True from a change until its scene is loaded.
  bool isChangeScene() const { return _isChangeScene; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void Load(const std::string& scene);

  static inline Engine::Ref<SceneManager> s_instance;
  std::string _oldScene = "Splash";
  std::string _currentScene = "Splash";
  bool _isChangeScene = false;
};

}  // namespace Vantor
