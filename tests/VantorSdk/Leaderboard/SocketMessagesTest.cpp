// The socket records as JSON: written with their fields in order, read back
// only whole (a missing field or a wrong type fails the record), the user
// record's typed property readers, the list encoder, and the stored client
// record surviving damage.
#include <gtest/gtest.h>

#include "Engine/Platform/Preferences.h"
#include "VantorSdk/Leaderboard/JsonEncoder.h"
#include "VantorSdk/Leaderboard/RemotePref.h"
#include "VantorSdk/Leaderboard/SocketMessages.h"
#include "support/TempDataFolder.h"

namespace {

using namespace Vantor;
using Json = nlohmann::ordered_json;

// A complete user record, used both as text inside larger answers and parsed on its own.
constexpr const char* kUser = R"({"userId":"u1","name":"Rider 1","country":"VN","rank":2,"score":21.5,"properties":{}})";

// The comparison is on the dumped text, so it pins the order of the fields as well as their
// values. ordered_json keeps insertion order, where plain nlohmann::json would sort the keys.
TEST(SocketMessages, RequestsAreWrittenWithTheirFieldsInOrder) {
  CSRangeBoard range;
  range.leaderBoardId = 3;
  range.startScore = 1.5;
  range.endScore = 9;
  range.endScoreInclusive = true;
  range.count = 10;
  // Fields left unset are written with their defaults and not omitted, and unset properties come
  // out as null. The whole number 9 is printed as 9.0 because the field is a floating-point one.
  EXPECT_EQ(ToJson(range).dump(),
            R"({"leaderBoardId":3,"startScore":1.5,"startScoreInclusive":false,"endScore":9.0,)"
            R"("endScoreInclusive":true,"offset":0,"count":10,"properties":null})");
  CSGameSession session;
  session.actions = {1, 2};
  EXPECT_EQ(ToJson(session).dump(), R"({"sessionTime":0.0,"launchCount":0,"sessionId":"","actions":[1,2]})");
  CSFetchRank fetch;
  EXPECT_EQ(ToJson(fetch).dump(), R"({"leaderBoardId":0,"userId":""})");
  EXPECT_EQ(CSFetchRank::EVENT_IO.Name, "fetch_rank");
  EXPECT_EQ(SCRankNotify::EVENT_IO.Name, Events::RANK_NOTIFY);
}

TEST(SocketMessages, AnAnswerIsReadWholeOrNotAtAll) {
  // `what` names the case in a failure's trace, and `ok` says whether the record should be read at
  // all.
  struct Case {
    const char* what;
    std::string json;
    bool ok;
  };
  // 4294967296 is 2^32. Cut down to 32 bits it would quietly become 0, so the reader has to check
  // the range and not just convert.
  const std::vector<Case> updateRank = {
      {"complete", R"({"id":"u1","rank":3,"total":9,"leaderBoardId":2})", true},
      {"extra fields are fine", R"({"id":"u1","rank":3,"total":9,"leaderBoardId":2,"new":1})", true},
      {"a missing field", R"({"id":"u1","rank":3,"leaderBoardId":2})", false},
      {"a number as text", R"({"id":"u1","rank":"3","total":9,"leaderBoardId":2})", false},
      {"a fraction for a whole number", R"({"id":"u1","rank":3.5,"total":9,"leaderBoardId":2})", false},
      {"an id past 32 bits", R"({"id":"u1","rank":3,"total":9,"leaderBoardId":4294967296})", false},
      {"a null text", R"({"id":null,"rank":3,"total":9,"leaderBoardId":2})", false},
      {"not an object", R"([1,2])", false},
  };
  for (const Case& c : updateRank) {
    SCOPED_TRACE(c.what);
    std::string error;
    // The reason is collected through the optional second argument and printed when the outcome
    // differs from the expected one.
    EXPECT_EQ(FromJson<SCUpdateRank>(Json::parse(c.json), &error).has_value(), c.ok) << error;
  }
  const std::string user = kUser;
  const std::vector<Case> board = {
      {"two users", R"({"userInfos":[)" + user + "," + user + R"(],"leaderBoardId":1})", true},
      {"no users", R"({"userInfos":[],"leaderBoardId":1})", true},
      {"one bad user spoils the answer", R"({"userInfos":[)" + user + R"(,{"userId":"u2"}],"leaderBoardId":1})", false},
      {"users not in a list", R"({"userInfos":{},"leaderBoardId":1})", false},
  };
  // No error pointer is passed here, so this loop also covers reading without one.
  for (const Case& c : board) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FromJson<SCLeaderBoard>(Json::parse(c.json)).has_value(), c.ok);
  }
  // Nobody below the last place, and no such user: null, not missing.
  const auto notify = FromJson<SCRankNotify>(Json::parse(
      R"({"rankBelowFrom":0,"rankBelowTo":0,"below":null,"above":)" + user +
      R"(,"rankAboveFrom":1,"rankAboveTo":1,"leaderBoardId":4})"));
  // Must hold before the pointer-like reads below, which would be undefined on an empty result.
  ASSERT_TRUE(notify);
  EXPECT_FALSE(notify->below);
  EXPECT_EQ(notify->above->country, "VN");
  EXPECT_TRUE(FromJson<SCUserInfo>(Json::parse(R"({"userInfo":null,"userId":"x"})")));
  // A null userInfo is a valid "no such user", but leaving the key out fails the record.
  EXPECT_FALSE(FromJson<SCUserInfo>(Json::parse(R"({"userId":"x"})")));
}

TEST(SocketMessages, PropertyReadersTakeTextOrValuesAndFallBack) {
  // Dereferenced without a check because kUser is complete, and the tests above depend on that as
  // well.
  UserInfo user = *UserInfoFromJson(Json::parse(kUser));
  // The same kinds of value appear both as text and as plain JSON, since the readers must take
  // either. "obj" is an object written inside a string.
  user.properties = Json::parse(
      R"({"int":"12","num":12,"half":"1.5","word":"abc","flag":true,"flagText":"True","obj":"{\"a\":1}","huge":"1e40"})");
  EXPECT_EQ(user.GetIntProperty("int"), 12);
  EXPECT_EQ(user.GetIntProperty("num"), 12);
  EXPECT_EQ(user.GetIntProperty("half", -1), -1) << "not a whole number";
  EXPECT_EQ(user.GetIntProperty("huge", -1), -1);
  EXPECT_EQ(user.GetIntProperty("missing", 7), 7);
  EXPECT_FLOAT_EQ(user.GetFloatProperty("half"), 1.5f);
  EXPECT_FLOAT_EQ(user.GetFloatProperty("huge", 2.0f), 2.0f) << "past a float's range";
  // The text that is too large for an int or a float is still an ordinary double, so each reader
  // applies the range of its own type.
  EXPECT_DOUBLE_EQ(user.GetDoubleProperty("huge"), 1e40);
  EXPECT_DOUBLE_EQ(user.GetDoubleProperty("word", 3.0), 3.0);
  EXPECT_TRUE(user.GetBooleanProperty("flag"));
  EXPECT_TRUE(user.GetBooleanProperty("flagText"));
  EXPECT_TRUE(user.GetBooleanProperty("word", true)) << "not a flag: the default";
  // The stored value is the number 12, and the text reader returns its written form.
  EXPECT_EQ(user.GetProperty("num"), "12");
  EXPECT_EQ(user.GetProperty("word"), "abc");
  // The reader parses the string's content and returns the object inside it.
  EXPECT_EQ(user.GetObjectProperty("obj"), Json::parse(R"({"a":1})"));
  EXPECT_TRUE(user.GetObjectProperty("missing").is_null());
}

TEST(SocketMessages, TheListEncoderRefusesAnythingButAWholeList) {
  EXPECT_EQ(JsonEncoder::Encode({"e", Json::parse(R"({"a":1})")}), R"(["e",{"a":1}])");
  EXPECT_EQ(JsonEncoder::Decode(R"(["e",{"a":1}])")->size(), 2u);
  // In order: no text, a list cut short, an object, a bare string, a byte that is not UTF-8, and a
  // good list with something after it. The last one shows that the whole text must be used up.
  for (const char* bad : {"", "[1,2", "{}", "\"e\"", "[\"\xff\"]", "[1] [2]"}) EXPECT_FALSE(JsonEncoder::Decode(bad)) << bad;
}

TEST(SocketMessages, TheStoredClientRecordSurvivesDamage) {
  // Must exist before Save(), so that the record goes into a temporary folder.
  test::TempDataFolder data;
  RemotePref pref;
  pref.AccessToken = "tok";
  pref.LaunchCount = 3;
  pref.UserInfo = UserInfoFromJson(Json::parse(kUser));
  pref.Save();
  const RemotePref loaded = RemotePref::Load();
  EXPECT_EQ(loaded.AccessToken, "tok");
  EXPECT_EQ(loaded.LaunchCount, 3);
  EXPECT_EQ(loaded.UserInfo, pref.UserInfo);
  // Three kinds of damage: text that is not JSON, a field of the wrong type, and JSON that is not
  // an object.
  for (const char* damaged : {"{not json", R"({"AccessToken":5})", "[]"}) {
    Engine::Preferences::SetString(RemotePref::PREF_KEY, damaged);
    const RemotePref fresh = RemotePref::Load();
    // The saved "tok" and 3 are gone, so a damaged record is replaced as a whole by the defaults.
    EXPECT_EQ(fresh.AccessToken, "") << damaged;
    EXPECT_EQ(fresh.LaunchCount, 0) << damaged;
  }
}

}  // namespace
