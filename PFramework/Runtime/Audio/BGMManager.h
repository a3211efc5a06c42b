#pragma once
// Background music per scene: the menu track in the menu scene, a game track
// picked by level in the game scene, silence elsewhere. It restarts on every
// scene change, also when the same scene is reloaded.
//
// The tracks and the level index belong to the game's catalogue and saved
// data, a layer above the framework; the game hands them over once with
// SetMusic, and Start joins the scene-change notification.
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Audio/AudioConfig.h"

namespace PFramework::Runtime {

class AudioScript;

class BGMManager {
 public:
  struct Music {
    Engine::Delegate<const AudioConfig*()> menu;                      // AudioFactory.BGMMenu
    Engine::Delegate<const std::vector<AudioConfig>*()> games;        // AudioFactory.BGMGames
    Engine::Delegate<int()> levelIndex;                               // DataGame.LevelIndex
  };
  static void SetMusic(Music music);
  // Once per application run, after the first scene has loaded.
  static void Start();
  // The source playing the current track, or null.
  static AudioScript* Current() { return _audioScript.get(); }

  static constexpr int kMenuScene = 1;
  static constexpr int kGameScene = 2;

 private:
  static void PlayBGM();
  static inline Engine::Ref<AudioScript> _audioScript;
  static inline bool s_started = false;
};

}  // namespace PFramework::Runtime
