/*
 * Switches scenes by name through the engine's asynchronous loader. ChangeScene and BackScene
 * update the two remembered names and then call Load, which finds the build index and starts a
 * routine that waits for the result and lowers the changing flag.
 */
#include "VantorSdk/Splash/SceneManager.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Tween/Routine.h"

namespace Vantor {

namespace {

int BuildIndexOf(const std::string& scene) {
  const Engine::ISceneSource* source = Engine::SceneManager::source();
  if (!source) return -1;
  for (int i = 0; i < source->sceneCount(); ++i)
    if (source->SceneName(i) == scene) return i;
  return -1;
}

}  // namespace

SceneManager* SceneManager::INSTANCE() {
  // s_instance is set in Awake, so the return below relies on Awake having run by the time
  // AddComponent returns.
  if (!s_instance) Engine::GameObject::Create("Vantor.SceneManager")->AddComponent<SceneManager>();
  return s_instance.get();
}

void SceneManager::Awake() {
  // The first instance stays the singleton; a later one does not replace it.
  if (!s_instance) s_instance = this;
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void SceneManager::OnDestroy() {
  if (s_instance.get() == this) s_instance.reset();
}

void SceneManager::ChangeScene(std::string_view scene) {
  _isChangeScene = true;
  _oldScene = _currentScene;
  _currentScene = std::string(scene);
  Load(_currentScene);
}

void SceneManager::BackScene() {
  if (_oldScene == _currentScene) _oldScene = "Splash";
  // The copy is needed: ChangeScene takes a view and overwrites _oldScene before reading it. The
  // names trade places, so a second call goes forward again.
  ChangeScene(std::string(_oldScene));
}

// Leaves both names and the changing flag as they are before loading.
void SceneManager::ReloadScene() { Load(_currentScene); }

void SceneManager::Load(const std::string& scene) {
  const int index = BuildIndexOf(scene);
  if (index < 0) {
    Engine::Debug::LogError("SceneManager: no scene named \"" + scene + "\" in the build");
    _isChangeScene = false;
    return;
  }
  auto op = Engine::SceneManager::LoadSceneAsync(index);
  // Arguments, not captures: they live in the routine's own frame.
  auto loading = [](SceneManager* self, std::shared_ptr<Engine::AsyncOperation> load, std::string name) -> Engine::Routine {
    // The operation lives in this frame; the wait's predicate only looks at it.
    Engine::AsyncOperation* operation = load.get();
    // failed() ends the wait for a load whose progress stops short of 1.
    co_await Engine::Wait::Until([operation] {
      return operation->isDone() && (operation->progress() >= 1.0f || operation->failed());
    });
    if (load->failed()) Engine::Debug::LogError("SceneManager: \"" + name + "\" could not load: " + load->error());
    self->_isChangeScene = false;
  };
  Engine::Routines::Start(this, loading(this, std::move(op), scene));
}

}  // namespace Vantor
