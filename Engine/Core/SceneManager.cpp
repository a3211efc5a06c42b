/*
 * Queues scene loads and carries them out one at a time from Tick, which the player loop calls at
 * the start of each frame. The front operation is prepared in one tick and activated in a later
 * one, where the old scenes are torn down and the new one is populated. Objects under the
 * persistent scene sit outside the scenes list, so a scene change leaves them alone. All of it
 * shares the single SceneState.
 */
#include "Engine/Core/SceneManager.h"

#include <deque>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"

namespace Engine {
namespace {

struct SceneState {
  ISceneSource* source = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes; the first is active
  std::unique_ptr<Scene> persistent;
  std::deque<std::shared_ptr<AsyncOperation>> queue;
};

SceneState& State() {
  static SceneState state;
  return state;
}

}  // namespace

void SceneManager::SetSource(ISceneSource* source) { State().source = source; }
ISceneSource* SceneManager::source() { return State().source; }

Scene* SceneManager::GetActiveScene() {
  SceneState& s = State();
  // With nothing loaded, a placeholder scene is created so that callers get a scene rather than
  // null.
  if (s.scenes.empty()) s.scenes.push_back(std::make_unique<Scene>(-1, "Untitled"));
  return s.scenes.front().get();
}

int SceneManager::sceneCount() { return static_cast<int>(State().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& scenes = State().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<size_t>(index)].get();
}

int SceneManager::sceneCountInBuildSettings() { return State().source ? State().source->sceneCount() : 0; }

Scene* SceneManager::persistentScene() { return State().persistent.get(); }

Event<const SceneInfo&, const SceneInfo&>& SceneManager::activeSceneChanged() {
  static Event<const SceneInfo&, const SceneInfo&> event;
  return event;
}

Event<const SceneInfo&>& SceneManager::sceneLoaded() {
  static Event<const SceneInfo&> event;
  return event;
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  SceneState& s = State();
  // Only a root can change scenes, so a nested object takes its whole tree along.
  GameObject* root = object;
  while (root->parent()) root = root->parent();
  if (!s.persistent) s.persistent = std::make_unique<Scene>(-1, "DontDestroyOnLoad");
  if (root->scene_ == s.persistent.get()) return;
  auto& roots = root->SiblingList();
  for (auto it = roots.begin(); it != roots.end(); ++it)
    if (it->get() == root) {
      // Ownership is taken out before the erase; otherwise erasing the entry would delete the
      // object.
      std::unique_ptr<GameObject> owned = std::move(*it);
      roots.erase(it);
      owned->scene_ = s.persistent.get();
      s.persistent->roots_.push_back(std::move(owned));
      return;
    }
}

// Only queues the load: the current scene stays in place until a later Tick activates the new one.
void SceneManager::LoadScene(int buildIndex) { LoadSceneAsync(buildIndex); }

// The index is not checked here; a bad one surfaces in Tick through the operation's error_ and its
// completed event.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  op->buildIndex_ = buildIndex;
  State().queue.push_back(op);
  return op;
}

bool SceneManager::isLoading() { return !State().queue.empty(); }

void SceneManager::Tick() {
  SceneState& s = State();
  if (s.queue.empty()) return;
  // This copy keeps the operation alive after pop_front, while its callbacks run.
  std::shared_ptr<AsyncOperation> op = s.queue.front();
  if (!op->prepared_) {
    op->prepared_ = true;
    try {
      if (!s.source) throw std::runtime_error("no scene source is set");
      if (op->buildIndex_ < 0 || op->buildIndex_ >= s.source->sceneCount())
        throw std::runtime_error("scene index " + std::to_string(op->buildIndex_) + " is not in the build list");
      s.source->Prepare(op->buildIndex_);
      op->progress_ = 0.9f;
    } catch (const std::exception& e) {
      op->error_ = e.what();
      Debug::LogError("scene " + std::to_string(op->buildIndex_) + " cannot load: " + op->error_);
      op->done_ = true;
      op->progress_ = 1.0f;
      // Removed before the event fires, so a handler that queues another load or calls Tick does
      // not meet this operation again.
      s.queue.pop_front();
      op->completed.Invoke(op.get());
    }
    return;  // activation comes no earlier than the next frame
  }
  // A held operation stays at the front and blocks the loads queued behind it.
  if (!op->allowSceneActivation) return;
  s.queue.pop_front();
  Activate(*op);
}

void SceneManager::Activate(AsyncOperation& op) {
  SceneState& s = State();
  // Copied by value, because the scene it comes from is destroyed below but the change event still
  // needs it.
  SceneInfo previous = s.scenes.empty() ? SceneInfo{} : s.scenes.front()->info();
  // Unload: destroy every root of every loaded scene, then the scenes.
  for (auto& scene : s.scenes) {
    scene->loaded_ = false;
    while (!scene->roots_.empty()) Object::DestroyImmediate(scene->roots_.back().get());
  }
  s.scenes.clear();
  s.scenes.push_back(std::make_unique<Scene>(op.buildIndex_, s.source->SceneName(op.buildIndex_)));
  Scene& next = *s.scenes.front();
  try {
    s.source->Populate(op.buildIndex_, next);
  } catch (const std::exception& e) {
    // A failed build still finishes: the scene stays active with whatever was populated, and the
    // events below fire as usual.
    op.error_ = e.what();
    Debug::LogError("scene " + next.name() + " failed to build: " + op.error_);
  }
  op.done_ = true;
  op.progress_ = 1.0f;
  sceneLoaded().Invoke(next.info());
  activeSceneChanged().Invoke(previous, next.info());
  op.completed.Invoke(&op);
}

void SceneManager::FinishPendingLoads() {
  SceneState& s = State();
  // A successful load takes two ticks, so 64 cover at most 32 of them; the bound also ends the
  // loop when handlers keep queuing loads. It stops early at an operation whose activation is
  // held.
  for (int guard = 0; guard < 64 && !s.queue.empty() && s.queue.front()->allowSceneActivation; ++guard) Tick();
}

void SceneManager::UnloadAll() {
  SceneState& s = State();
  // Waiting operations are dropped without their completed event.
  s.queue.clear();
  for (auto& scene : s.scenes)
    while (!scene->roots_.empty()) Object::DestroyImmediate(scene->roots_.back().get());
  s.scenes.clear();
  if (s.persistent)
    while (!s.persistent->roots_.empty()) Object::DestroyImmediate(s.persistent->roots_.back().get());
  // The next DontDestroyOnLoad creates a fresh persistent scene.
  s.persistent.reset();
}

Scene::Scene(int buildIndex, std::string name) : info_{buildIndex, std::move(name)} {}
Scene::~Scene() = default;

}  // namespace Engine
