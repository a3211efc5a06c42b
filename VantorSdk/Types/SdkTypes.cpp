/*
 * Ties six SDK classes to name strings in the engine's type registry, all in one call.
 */
#include "VantorSdk/Types/SdkTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "VantorSdk/Ads/VantorAppOpenManager.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Facade/VantorSdkLog.h"
#include "VantorSdk/Log/VantorLog.h"
#include "VantorSdk/Splash/MenuUpdateGameVersion.h"
#include "VantorSdk/Splash/SplashScene.h"

namespace Vantor {

void RegisterSdkTypes() {
  using Engine::TypeRegistry;
  // Nothing compares the string with the class: after a class is renamed, its string still holds
  // the old name until edited.
  TypeRegistry::Register<VantorConfig>("VantorConfig");
  TypeRegistry::Register<VantorLog>("VantorLog");
  TypeRegistry::Register<VantorSdkLog>("VantorSdkLog");
  TypeRegistry::Register<SplashScene>("SplashScene");
  TypeRegistry::Register<MenuUpdateGameVersion>("MenuUpdateGameVersion");
  TypeRegistry::Register<VantorAppOpenManager>("VantorAppOpenManager");
}

}  // namespace Vantor
