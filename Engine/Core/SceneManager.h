#pragma once
// Scenes by build index. Loading replaces every scene but the persistent one;
// it happens at the start of a frame, after the scene's content was prepared,
// and waits at the activation gate while allowSceneActivation is false.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"

namespace Engine {

class GameObject;

// Where scene content comes from (the asset layer provides it).
class ISceneSource {
 public:
  virtual ~ISceneSource() = default;
  virtual int sceneCount() const = 0;
  virtual std::string SceneName(int buildIndex) const = 0;
  // Reads and checks the scene's files; throws with a clear message when broken.
  virtual void Prepare(int buildIndex) = 0;
  // Builds the prepared scene's root objects into `scene`.
  virtual void Populate(int buildIndex, Scene& scene) = 0;
};

class AsyncOperation {
 public:
  // 0.9 once prepared and waiting at the gate; 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }
  bool allowSceneActivation = true;
  Event<AsyncOperation*> completed;

 private:
  friend class SceneManager;
  int buildIndex_ = -1;
  bool prepared_ = false;
  bool done_ = false;
  float progress_ = 0.0f;
  std::string error_;
};

class SceneManager {
 public:
  static void SetSource(ISceneSource* source);
  static ISceneSource* source();

  static Scene* GetActiveScene();
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  static int sceneCountInBuildSettings();

  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  // Runs every queued load to completion now (hosts and tests); gates still hold.
  static void FinishPendingLoads();
  static bool isLoading();

  static void DontDestroyOnLoad(GameObject* object);
  // The persistent scene that DontDestroyOnLoad objects move to.
  static Scene* persistentScene();

  // Previous and new active scene.
  static Event<const SceneInfo&, const SceneInfo&>& activeSceneChanged();
  static Event<const SceneInfo&>& sceneLoaded();

  // Advances queued loads; the player loop calls it at the start of each frame.
  static void Tick();
  // Destroys every scene, the persistent one included (shutdown and tests).
  static void UnloadAll();

 private:
  static void Activate(AsyncOperation& op);
};

}  // namespace Engine
