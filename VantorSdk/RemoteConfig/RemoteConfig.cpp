#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Vantor {

RemoteConfig& RemoteConfig::CONFIG() {
  static RemoteConfig config;
  return config;
}

}  // namespace Vantor
