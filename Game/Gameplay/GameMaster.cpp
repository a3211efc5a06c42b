/*
 * Sets up the process-wide services once, from the surviving singleton. The vibration and advert
 * parts each apply the stored setting and also listen for later changes, so the services keep in
 * step with the game data.
 */
#include "Game/Gameplay/GameMaster.h"

#include "Engine/Core/Application.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Audio/BGMManager.h"
#include "PFramework/Runtime/Audio/Haptics.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/Facade/VantorSdk.h"

namespace Game {

void GameMaster::Start() {
  // A duplicate is discarded at the end of its first frame; only the one instance sets up.
  if (Instance() != this) return;
  Engine::Application::set_targetFrameRate(kTargetFrameRate);
  InitVibration();
  InitAds();
  InitMusic();
  Vantor::VantorSdk::RuntimeInit();
}

void GameMaster::InitMusic() {
  using PFramework::Runtime::BGMManager;
  // Plain function pointers, hence the unary plus on the lambdas. The level index is read when the
  // music code calls the last one, not fixed at set-up.
  BGMManager::SetMusic({+[] { return &AudioFactory::BGMMenu(); }, +[] { return &AudioFactory::BGMGames(); },
                        +[] { return DataGame::LevelIndex(); }});
  BGMManager::Start();
}

void GameMaster::InitVibration() {
  // Applied by hand because the listener below hears only later changes.
  PFramework::Runtime::Haptics::SetEnabled(DataGame::SettingsVibration());
  // Removed first, so a repeated set-up still leaves one listener.
  auto& vibration = DataGame::SettingsVibrationValue().OnValueChanged;
  vibration.Remove(&GameMaster::SettingsVibrationValue_OnValueChanged);
  vibration.Add(&GameMaster::SettingsVibrationValue_OnValueChanged);
}

void GameMaster::InitAds() {
  // Both flags share one handler, since either can change the result.
  for (auto* flag : {&DataGame::RemoveAdsValue().OnValueChanged, &DataGame::VIPValue().OnValueChanged}) {
    flag->Remove(&GameMaster::RemoveAdsValue_OnValueChanged);
    flag->Add(&GameMaster::RemoveAdsValue_OnValueChanged);
  }
  UpdateRemoveAds();
}

void GameMaster::SettingsVibrationValue_OnValueChanged(bool vibration) {
  PFramework::Runtime::Haptics::SetEnabled(vibration);
}

// The new value is ignored: turning VIP off must not bring adverts back while remove-ads is still
// on, so both flags are read again.
void GameMaster::RemoveAdsValue_OnValueChanged(bool) { UpdateRemoveAds(); }

void GameMaster::UpdateRemoveAds() { Vantor::VantorAdsSdk::s_isRemoveAds = DataGame::RemoveAds() || DataGame::VIP(); }

}  // namespace Game
