/*
 * Makes the waking component the shared instance and keeps its object across scene loads.
 */
#include "VantorSdk/Facade/VantorSdkLog.h"

#include "Engine/Core/SceneManager.h"

namespace Vantor {

void VantorSdkLog::Awake() {
  s_instance = this;
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
}

}  // namespace Vantor
