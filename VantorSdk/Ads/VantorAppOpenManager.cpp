/*
 * Turns each resume and one start-up check into a ShowAppOpen request. Whether an advert then
 * appears is VantorAdsSdk's decision.
 */
#include "VantorSdk/Ads/VantorAppOpenManager.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Vantor {

VantorAppOpenManager* VantorAppOpenManager::Create() {
  return Engine::GameObject::Create("VantorAppOpen")->AddComponent<VantorAppOpenManager>();
}

void VantorAppOpenManager::Awake() {
  INSTANCE = this;
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void VantorAppOpenManager::OnApplicationPause(bool paused) {
  if (!paused) VantorAdsSdk::ShowAppOpen();
}

void VantorAppOpenManager::CheckShowAppOpenFirst() {
  Engine::Debug::Log("CheckShowAppOpenFirst");
  if (!needShowAppOpenFirst) return;
  // Cleared before the configuration is asked, so a "no" also uses up the process's one chance.
  needShowAppOpenFirst = false;
  if (RemoteConfig::CONFIG().IsShowAppOpenFirst()) VantorAdsSdk::ShowAppOpen();
}

}  // namespace Vantor
