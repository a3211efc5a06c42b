#pragma once
// Every scene change goes through here, by build index (1 menu, 2 game).
namespace PFramework::Runtime {

class SceneTransition;

class SceneTransitionHelper {
 public:
  SceneTransitionHelper() = delete;

  static void Load(int sceneIndex);
  static void Reload();
  // The transition object, made from its template on first use (null when
  // no template is configured).
  static SceneTransition* Instance();
};

}  // namespace PFramework::Runtime
