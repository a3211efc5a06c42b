#pragma once
// Once-per-process set-up of the game: frame rate, the vibration switch, the
// remove-ads state, the background music and the SDK start. Lives for the
// whole process.
#include "PFramework/Runtime/Singletons/MonoSingleton.h"

namespace Game {

class GameMaster : public PFramework::Runtime::MonoSingleton<GameMaster> {
 public:
  static constexpr int kTargetFrameRate = 60;

  // The haptics switch follows the vibration setting from now on.
  static void InitVibration();
  // The advert layer's remove-ads flag follows the remove-ads and VIP flags from now on.
  static void InitAds();
  // The music follows the scene from now on: the menu track, or the level's game track.
  static void InitMusic();

  void Start() override;

 private:
  static void SettingsVibrationValue_OnValueChanged(bool vibration);
  static void RemoveAdsValue_OnValueChanged(bool removeAds);
  static void UpdateRemoveAds();
};

}  // namespace Game
