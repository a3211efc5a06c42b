#pragma once
// What the leaderboard client keeps between launches: the access token the
// server gave this installation, the launch counter, the last user record
// and the remote configuration id. One JSON text in the preferences store; a
// stored text that does not read back as such a record is replaced by a
// fresh one (logged), so a damaged value costs a new identity, never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "VantorSdk/Leaderboard/UserInfo.h"

namespace Vantor {

struct RemotePref {
  static constexpr std::string_view PREF_KEY = "VantorSdk.ServerLogger.remotePref";

  std::string AccessToken;
  int32_t LaunchCount = 0;
  std::optional<Vantor::UserInfo> UserInfo;
  int32_t RemoteConfigId = 0;
  template <class V> void Fields(V& v) {
    v("AccessToken", AccessToken);
    v("LaunchCount", LaunchCount);
    v("UserInfo", UserInfo);
    v("RemoteConfigId", RemoteConfigId);
  }

  static RemotePref Load();
  void Save() const;
};

}  // namespace Vantor
