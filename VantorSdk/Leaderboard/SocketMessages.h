/*
 * Defines the socket's message records and the templates that carry them to and from JSON. Each
 * record passes its fields, with their wire names, to a visitor in Fields; ToJson supplies a
 * visitor that writes and FromJson one that reads, so a single list drives both directions. The
 * visitors hand every value to the Write and Read overloads in message_json, which call each other
 * for lists and optional values. Adding a field therefore means adding the member and its entry in
 * Fields, and a new value type needs a matching Write and Read.
 */
#pragma once
// The leaderboard socket's records: client-to-server (CS) and server-to-client
// (SC), each tagged with the event it travels as (EVENT_IO) and listing its
// fields in wire order (Fields). ToJson writes a record; FromJson reads one
// and fails (empty) on a missing field or a value of the wrong type, so a
// wrong answer is refused whole rather than half-read.
#include <concepts>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VantorSdk/Leaderboard/UserInfo.h"

namespace Vantor {

// The event name a record type travels as.
struct EventIO {
  // Only a view is kept, so the text must outlive the object; the records here pass constants made
  // from string literals.
  constexpr explicit EventIO(std::string_view name) : Name(name) {}
  std::string_view Name;
};

// Satisfied by a type with an EVENT_IO whose Name reads as a string view; checked at compile time,
// without creating a record.
template <typename Record>
concept HasEventIO = requires { { Record::EVENT_IO.Name } -> std::convertible_to<std::string_view>; };

// A request and its answer can share one name: "my_rank" is the event of both CSMyRank and
// SCMyRank, so the name alone does not tell which record applies.
struct Events {
  static constexpr std::string_view INIT_SESSION = "init_session";
  static constexpr std::string_view LOG = "log";
  static constexpr std::string_view GAME_SESSION = "game_session";
  static constexpr std::string_view UPDATE_PROPERTY = "update_property";
  static constexpr std::string_view LEADER_BOARD = "leader_board";
  static constexpr std::string_view MY_RANK = "my_rank";
  static constexpr std::string_view FETCH_RANK = "fetch_rank";
  static constexpr std::string_view RANK_NOTIFY = "rank_notify";
  static constexpr std::string_view UPDATE_RANK = "update_rank";
  static constexpr std::string_view RANGE_BOARD = "range_board";
  static constexpr std::string_view USER_INFO = "user_info";
};

// A list that may be sent as null.
using OptionalStrings = std::optional<std::vector<std::string>>;

struct CSFetchRank {
  static constexpr EventIO EVENT_IO{Events::FETCH_RANK};
  int32_t leaderBoardId = 0;
  std::string userId;
  // The quoted names are the JSON keys themselves, and the order of the calls is the order of the
  // keys written. Renaming a member is harmless to the wire format, but changing the quoted text
  // is not.
  template <class V> void Fields(V& v) { v("leaderBoardId", leaderBoardId); v("userId", userId); }
};

struct CSGameSession {
  static constexpr EventIO EVENT_IO{Events::GAME_SESSION};
  // JSON numbers are held as double, so a float goes out with its widened value: 0.1f is written
  // as 0.10000000149011612.
  float sessionTime = 0;
  int32_t launchCount = 0;
  std::string sessionId;
  std::vector<int32_t> actions;
  template <class V> void Fields(V& v) {
    v("sessionTime", sessionTime); v("launchCount", launchCount); v("sessionId", sessionId); v("actions", actions);
  }
};

// Default construction looks up the environment and the application identifier; the remaining
// members start at zero, empty or null. Values assigned afterwards replace the two that were
// filled in.
struct CSInitSession {
  static constexpr EventIO EVENT_IO{Events::INIT_SESSION};
  // The time zone's standard name and the application identifier are filled in here.
  CSInitSession();
  std::string accessToken;
  int32_t platform = 0;
  int32_t version = 0;
  std::string timeZone;
  std::string advertId;
  int32_t remoteConfigId = 0;
  int32_t launchCount = 0;
  std::string packageName;
  int32_t appId = 0;
  // Without a value this is written as null and the key stays in the object; an empty list is
  // written as [] instead, so the two remain distinct on the wire.
  OptionalStrings properties;
  template <class V> void Fields(V& v) {
    v("accessToken", accessToken); v("platform", platform); v("version", version); v("timeZone", timeZone);
    v("advertId", advertId); v("remoteConfigId", remoteConfigId); v("launchCount", launchCount);
    v("packageName", packageName); v("appId", appId); v("properties", properties);
  }
};

struct CSLeaderBoard {
  static constexpr EventIO EVENT_IO{Events::LEADER_BOARD};
  int32_t leaderBoardId = 0;
  int32_t from = 0;
  int32_t to = 0;
  OptionalStrings properties;
  template <class V> void Fields(V& v) {
    v("leaderBoardId", leaderBoardId); v("from", from); v("to", to); v("properties", properties);
  }
};

struct CSMyRank {
  static constexpr EventIO EVENT_IO{Events::MY_RANK};
  int32_t leaderBoardId = 0;
  int32_t above = 0;
  int32_t below = 0;
  OptionalStrings properties;
  template <class V> void Fields(V& v) {
    v("leaderBoardId", leaderBoardId); v("above", above); v("below", below); v("properties", properties);
  }
};

struct CSRangeBoard {
  static constexpr EventIO EVENT_IO{Events::RANGE_BOARD};
  int32_t leaderBoardId = 0;
  // The bounds are double, the same type as UserInfo::score, so a score taken from a record can be
  // used as a bound without rounding.
  double startScore = 0;
  bool startScoreInclusive = false;
  double endScore = 0;
  bool endScoreInclusive = false;
  int32_t offset = 0;
  int32_t count = 0;
  OptionalStrings properties;
  template <class V> void Fields(V& v) {
    v("leaderBoardId", leaderBoardId); v("startScore", startScore); v("startScoreInclusive", startScoreInclusive);
    v("endScore", endScore); v("endScoreInclusive", endScoreInclusive); v("offset", offset); v("count", count);
    v("properties", properties);
  }
};

struct CSUpdateProperty {
  static constexpr EventIO EVENT_IO{Events::UPDATE_PROPERTY};
  // The map is sorted by key, so its entries are written in that order and not in the order they
  // were added.
  std::map<std::string, std::string> keyValues;
  OptionalStrings properties;
  template <class V> void Fields(V& v) { v("keyValues", keyValues); v("properties", properties); }
};

struct CSUserInfo {
  static constexpr EventIO EVENT_IO{Events::USER_INFO};
  std::optional<std::string> userId;  // none: the player's own record
  OptionalStrings properties;
  template <class V> void Fields(V& v) { v("userId", userId); v("properties", properties); }
};

struct SCGameSession {
  static constexpr EventIO EVENT_IO{Events::GAME_SESSION};
  std::string id;
  template <class V> void Fields(V& v) { v("id", id); }
};

struct SCInitSession {
  static constexpr EventIO EVENT_IO{Events::INIT_SESSION};
  std::string accessToken;
  // May be null, but the key has to be present: FromJson refuses an answer that leaves it out.
  std::optional<UserInfo> userInfo;
  template <class V> void Fields(V& v) { v("accessToken", accessToken); v("userInfo", userInfo); }
};

struct SCLeaderBoard {
  static constexpr EventIO EVENT_IO{Events::LEADER_BOARD};
  // One entry that UserInfoFromJson refuses makes the whole answer fail; no shortened list is
  // returned.
  std::vector<UserInfo> userInfos;
  int32_t leaderBoardId = 0;
  template <class V> void Fields(V& v) { v("userInfos", userInfos); v("leaderBoardId", leaderBoardId); }
};

struct SCMyRank {
  static constexpr EventIO EVENT_IO{Events::MY_RANK};
  std::vector<UserInfo> userInfos;
  int32_t leaderBoardId = 0;
  template <class V> void Fields(V& v) { v("userInfos", userInfos); v("leaderBoardId", leaderBoardId); }
};

struct SCRangeBoard {
  static constexpr EventIO EVENT_IO{Events::RANGE_BOARD};
  std::vector<UserInfo> userInfos;
  int32_t leaderBoardId = 0;
  int32_t offset = 0;
  int32_t count = 0;
  template <class V> void Fields(V& v) {
    v("userInfos", userInfos); v("leaderBoardId", leaderBoardId); v("offset", offset); v("count", count);
  }
};

// Both neighbours are optional in value only, so a notice for the top of the board must still
// carry "above" as null.
struct SCRankNotify {
  static constexpr EventIO EVENT_IO{Events::RANK_NOTIFY};
  int64_t rankBelowFrom = 0;
  int64_t rankBelowTo = 0;
  std::optional<UserInfo> below;  // none at the bottom of the board
  std::optional<UserInfo> above;  // none at the top
  int64_t rankAboveFrom = 0;
  int64_t rankAboveTo = 0;
  int32_t leaderBoardId = 0;
  template <class V> void Fields(V& v) {
    v("rankBelowFrom", rankBelowFrom); v("rankBelowTo", rankBelowTo); v("below", below); v("above", above);
    v("rankAboveFrom", rankAboveFrom); v("rankAboveTo", rankAboveTo); v("leaderBoardId", leaderBoardId);
  }
};

// The rank and total are 64-bit while the board's id is 32-bit: 3000000000 is accepted for the
// first two and refused as a leaderBoardId.
struct SCUpdateRank {
  static constexpr EventIO EVENT_IO{Events::UPDATE_RANK};
  std::string id;
  int64_t rank = 0;
  int64_t total = 0;
  int32_t leaderBoardId = 0;
  template <class V> void Fields(V& v) {
    v("id", id); v("rank", rank); v("total", total); v("leaderBoardId", leaderBoardId);
  }
};

struct SCUserInfo {
  static constexpr EventIO EVENT_IO{Events::USER_INFO};
  std::optional<UserInfo> userInfo;  // none: no such user
  std::string userId;
  template <class V> void Fields(V& v) { v("userInfo", userInfo); v("userId", userId); }
};

namespace message_json {

// One field's value to JSON and back; false when the value does not fit.
inline void Write(nlohmann::ordered_json& out, const UserInfo& value) { out = ToJson(value); }
// Covers the types the JSON library converts by itself: numbers, flags, strings, and lists or maps
// of them. UserInfo has no such conversion here and needs its own overloads.
template <class T>
void Write(nlohmann::ordered_json& out, const T& value) {
  out = value;
}
// More specialised than the template above, so it is chosen for optional values. The inner call
// picks an overload again, which is how an optional UserInfo reaches ToJson.
template <class T>
void Write(nlohmann::ordered_json& out, const std::optional<T>& value) {
  if (value) Write(out, *value);
  else out = nullptr;
}
inline void Write(nlohmann::ordered_json& out, const std::vector<UserInfo>& values) {
  // Starting from an array makes an empty list come out as []. Without this it would stay null,
  // which the list reader refuses.
  out = nlohmann::ordered_json::array();
  for (const UserInfo& u : values) out.push_back(ToJson(u));
}

// These declarations must stay ahead of the templates below. A template's call to Read for a plain
// or standard type finds only overloads declared before it, since argument-dependent lookup does
// not search message_json for them. For the same reason the list template precedes the optional
// one, which calls it for OptionalStrings.
bool Read(const nlohmann::ordered_json& in, int32_t& value);
bool Read(const nlohmann::ordered_json& in, int64_t& value);
bool Read(const nlohmann::ordered_json& in, float& value);
bool Read(const nlohmann::ordered_json& in, double& value);
bool Read(const nlohmann::ordered_json& in, bool& value);
bool Read(const nlohmann::ordered_json& in, std::string& value);
bool Read(const nlohmann::ordered_json& in, UserInfo& value);
bool Read(const nlohmann::ordered_json& in, std::map<std::string, std::string>& value);
template <class T>
bool Read(const nlohmann::ordered_json& in, std::vector<T>& values) {
  if (!in.is_array()) return false;
  values.clear();
  for (const nlohmann::ordered_json& item : in) {
    // Each element is read into a fresh value, so nothing carries over from the previous one. On
    // failure `values` keeps the elements read so far and the caller must discard it.
    T value{};
    if (!Read(item, value)) return false;
    values.push_back(std::move(value));
  }
  return true;
}
template <class T>
bool Read(const nlohmann::ordered_json& in, std::optional<T>& value) {
  // Null is a valid "no value" and succeeds. An absent key never gets this far, because FromJson
  // refuses it first.
  if (in.is_null()) {
    value.reset();
    return true;
  }
  // Reading into a separate object leaves `value` as it was when the inner read fails.
  T inner{};
  if (!Read(in, inner)) return false;
  value = std::move(inner);
  return true;
}

}  // namespace message_json

// The record as one JSON object, its fields in order.
template <class Record>
nlohmann::ordered_json ToJson(const Record& record) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  auto& fields = const_cast<Record&>(record);  // Fields() only reads here
  // Taking each value by const reference is what upholds the cast above: this visitor cannot
  // change the record. Fields itself is not const because FromJson's visitor assigns through it.
  auto write = [&](const char* name, const auto& value) {
    nlohmann::ordered_json v;
    message_json::Write(v, value);
    // A new key is appended at the end, so the Fields order is kept: leaderBoardId 3 and userId
    // "u1" in CSFetchRank give {"leaderBoardId":3,"userId":"u1"}.
    out[name] = v;
  };
  fields.Fields(write);
  return out;
}

// The record read from `json`; empty (and `error` says which field) when
// `json` is not an object carrying every field with a value of its type.
template <class Record>
std::optional<Record> FromJson(const nlohmann::ordered_json& json, std::string* error = nullptr) {
  if (!json.is_object()) {
    if (error) *error = "not an object";
    return std::nullopt;
  }
  Record record;
  // Fields cannot be stopped midway, so after the first failure this flag turns the remaining
  // calls into no-ops. `error` therefore names the first bad field in Fields order.
  bool ok = true;
  auto read = [&](const char* name, auto& value) {
    if (!ok) return;
    auto it = json.find(name);
    // The test for a missing key comes first because the end iterator must not be dereferenced.
    // Keys that the record does not list are ignored.
    if (it == json.end() || !message_json::Read(*it, value)) {
      ok = false;
      // For CSFetchRank, {"userId":"u1"} gives "missing field leaderBoardId", and a leaderBoardId
      // of "3" gives "wrong type for leaderBoardId". A number out of range is also reported as a
      // wrong type.
      if (error) *error = std::string(it == json.end() ? "missing field " : "wrong type for ") + name;
    }
  };
  record.Fields(read);
  if (!ok) return std::nullopt;
  return record;
}

}  // namespace Vantor
