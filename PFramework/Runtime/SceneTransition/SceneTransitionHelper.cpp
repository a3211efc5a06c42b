/*
 * Keeps one scene cover for the whole program and sends scene changes through it. Instance makes
 * the cover on first use, and Load falls back to a direct scene load when there is none.
 */
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneManager.h"
#include "PFramework/Runtime/SceneTransition/SceneTransition.h"
#include "PFramework/Runtime/Singletons/PFactory.h"

namespace PFramework::Runtime {

namespace {
Engine::Ref<SceneTransition> s_instance;
}

SceneTransition* SceneTransitionHelper::Instance() {
  // An empty reference, at first or after the cover is destroyed, leads to a new one being made.
  if (s_instance) return s_instance.get();
  Engine::Template* prefab = PFactory::SceneTransitionPrefab();
  if (!prefab) return nullptr;
  Engine::GameObject* created = Engine::Instantiate(*prefab);
  SceneTransition* transition = created->GetComponent<SceneTransition>();
  if (!transition) {
    Engine::Debug::LogError("the scene transition template '" + prefab->assetName() + "' has no SceneTransition on its root");
    Engine::Object::DestroyImmediate(created);
    return nullptr;
  }
  // Construct must come before any Load, since it adds the states and sets Idle, the one state in
  // which a load is accepted.
  transition->Construct();
  Engine::SceneManager::DontDestroyOnLoad(created);
  // Stored only once set-up has succeeded, so a failed attempt is repeated on the next call.
  s_instance = transition;
  return transition;
}

void SceneTransitionHelper::Load(int sceneIndex) {
  if (SceneTransition* transition = Instance()) {
    transition->Load(sceneIndex);
    return;
  }
  // Without a cover the scene still changes.
  Engine::Debug::LogError("no scene transition template is configured; loading scene " + std::to_string(sceneIndex) +
                          " without a cover");
  Engine::SceneManager::LoadScene(sceneIndex);
}

void SceneTransitionHelper::Reload() {
  if (SceneTransition* transition = Instance()) {
    transition->Reload();
    return;
  }
  Engine::Scene* active = Engine::SceneManager::GetActiveScene();
  Load(active ? active->buildIndex() : 0);
}

}  // namespace PFramework::Runtime
