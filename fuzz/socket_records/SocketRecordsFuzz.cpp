// What the leaderboard server sends: an event's argument list, and each
// answer record read from it. Whatever the text, decoding gives the record
// or nothing (and the user record's readers a value or their default),
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "VantorSdk/Leaderboard/JsonEncoder.h"
#include "VantorSdk/Leaderboard/RemotePref.h"
#include "VantorSdk/Leaderboard/SocketMessages.h"

namespace {

template <class Record>
void Read(const nlohmann::ordered_json& json) {
  std::string error;
  if (auto record = Vantor::FromJson<Record>(json, &error)) (void)Vantor::ToJson(*record).dump();
}

void ReadProperties(const nlohmann::ordered_json& json) {
  Vantor::UserInfo user;
  user.properties = json;
  if (!json.is_object()) return;
  for (const auto& [key, value] : json.items()) {
    (void)user.GetIntProperty(key);
    (void)user.GetFloatProperty(key);
    (void)user.GetDoubleProperty(key);
    (void)user.GetBooleanProperty(key);
    (void)user.GetProperty(key);
    (void)user.GetObjectProperty(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto args = Vantor::JsonEncoder::Decode(text);
  if (!args) return 0;
  for (const nlohmann::ordered_json& arg : *args) {
    Read<Vantor::SCInitSession>(arg);
    Read<Vantor::SCGameSession>(arg);
    Read<Vantor::SCLeaderBoard>(arg);
    Read<Vantor::SCMyRank>(arg);
    Read<Vantor::SCRangeBoard>(arg);
    Read<Vantor::SCRankNotify>(arg);
    Read<Vantor::SCUpdateRank>(arg);
    Read<Vantor::SCUserInfo>(arg);
    Read<Vantor::RemotePref>(arg);
    if (arg.is_object() && arg.contains("properties")) ReadProperties(arg["properties"]);
  }
  return 0;
}
