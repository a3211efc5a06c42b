/*
 * Plays one looping track to suit the active scene. Start hooks the scene change on its first call
 * only, and the handler calls Start again, so each change runs PlayBGM. That asks the delegates
 * from SetMusic for a config, so SetMusic must come before Start for the first scene to have
 * music.
 */
#include "PFramework/Runtime/Audio/BGMManager.h"

#include "Engine/Core/SceneManager.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"

namespace PFramework::Runtime {

namespace {
BGMManager::Music& Source() {
  static BGMManager::Music music;
  return music;
}
void SceneManager_ActiveSceneChanged(const Engine::SceneInfo&, const Engine::SceneInfo&);
}  // namespace

void BGMManager::SetMusic(Music music) { Source() = std::move(music); }

void BGMManager::Start() {
  if (!s_started) {
    s_started = true;
    Engine::SceneManager::activeSceneChanged().Add(&SceneManager_ActiveSceneChanged);
  }
  PlayBGM();
}

void BGMManager::PlayBGM() {
  if (AudioScript* playing = _audioScript.get()) playing->Stop();
  // Cleared even if no track follows, so Current() does not name a source already returned to the
  // pool.
  _audioScript = nullptr;
  Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  const int index = scene ? scene->buildIndex() : -1;
  const Music& music = Source();
  const AudioConfig* config = nullptr;
  if (index == kGameScene && music.games) {
    const std::vector<AudioConfig>* games = music.games();
    if (games && !games->empty()) {
      const int level = music.levelIndex ? music.levelIndex() : 0;
      const int n = static_cast<int>(games->size());
      // Levels wrap round the list, and the second % handles negatives: with 3 tracks, level 4
      // gives 1 and level -1 gives 2.
      config = &(*games)[static_cast<size_t>(((level % n) + n) % n)];
    }
  } else if (index == kMenuScene && music.menu) {
    config = music.menu();
  }
  if (!config) return;
  if (AudioManager* manager = AudioManager::Instance()) _audioScript = manager->Play(*config, true);
}

namespace {
void SceneManager_ActiveSceneChanged(const Engine::SceneInfo&, const Engine::SceneInfo&) { BGMManager::Start(); }
}  // namespace

}  // namespace PFramework::Runtime
