// The SDK facade: start-up with its stored first-open time and play counter,
// the play and advert reports with their separate throttles, attribution, and
// what a broken attribution configuration does to start-up.
#include <fstream>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/Preferences.h"
#include "VantorSdk/Adjust/AdjustManager.h"
#include "VantorSdk/SdkFixture.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace {

using namespace Vantor;

// Drives the static SDK facade against a loopback server and judges it from outside: by the
// request targets the server recorded, by the stored preferences and by the lines of the local
// attribution file. Server answers and configuration are put in place before the launch, because
// start-up already uses them. Most checks then wait with RunUntil, since requests arrive some time
// after the call that caused them. The play counter is shared state: it is raised by plays and
// also stamped on the advert and event reports.
struct VantorSdkTest : sdk::SdkFixture {
  // The events the service received, without the session start, as "name?query".
  std::vector<std::string> Events() const {
    std::vector<std::string> out;
    // The prefix holds the client id, so requests of another client are left out. What follows it
    // is kept: a target ending in "/log_play?state=WIN" becomes "log_play?state=WIN".
    const std::string prefix = "/log/v1/log/tok/" + ClientId() + "/";
    for (const std::string& target : server.received())
      if (target.rfind(prefix, 0) == 0) out.push_back(target.substr(prefix.size()));
    return out;
  }
  // A file that does not exist gives an empty list, because getline fails at once on a stream that
  // did not open.
  std::vector<std::string> AttributionLines() const {
    std::vector<std::string> lines;
    std::ifstream in(Engine::DataFolder::Path() / AdjustManager::LocalFileName());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void LaunchAndOpen() {
    ServeSession();
    ServeEvents();
    Launch();
    // A fatal assertion needs a void function and ends only this helper, not the test that called
    // it.
    ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }));
  }
};

TEST_F(VantorSdkTest, FirstOpenTimeIsKeptFromTheFirstLaunch) {
  Launch();
  const int64_t first = VantorSdk::timeFirstOpen;
  EXPECT_NEAR(static_cast<double>(first), static_cast<double>(AppUtils::CurrentTimeSeconds()), 5.0);
  EXPECT_EQ(Engine::Preferences::GetString(VantorSdk::PREF_TIME_FIRST_OPEN), std::to_string(first));
  // Start-up time and relaunch may fall in the same second, so the stored text is changed to 1000:
  // only a value read back from the preferences can then match.
  Engine::Preferences::SetString(VantorSdk::PREF_TIME_FIRST_OPEN, "1000");
  Relaunch();
  EXPECT_EQ(VantorSdk::timeFirstOpen, 1000);
  EXPECT_TRUE(VantorSdk::isInitialized);
}

TEST_F(VantorSdkTest, PlaysAreCountedAlwaysButSentAtMostEveryThreeSeconds) {
  // Starting from a stored 10 shows that the counter carries on: the two plays below make it 11
  // and 12.
  Engine::Preferences::SetInt(VantorSdk::PREF_COUNT_PLAY, 10);
  LaunchAndOpen();
  VantorSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {std::string("level"), 12});
  RunFor(1.0f);
  // One second after the first report, so this play is inside the throttle: it raises the counter
  // to 12 and saves it, but sends nothing.
  VantorSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {std::string("level"), 12});
  EXPECT_EQ(VantorSdk::countPlay, 12);
  EXPECT_EQ(Engine::Preferences::GetInt(VantorSdk::PREF_COUNT_PLAY), 12);
  RunFor(2.5f);
  // 1.0 + 2.5 = 3.5 seconds after the first report, past the three-second limit, so this one is
  // sent with the count 12.
  VantorSdk::LogPlay(GameLoggerLevelPlayState::WIN, {});
  ASSERT_TRUE(RunUntil([&] { return Events().size() == 2; }));
  // Gives a wrongly sent third report time to arrive before the exact comparison.
  RunFor(0.5f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"log_play?level=_i12&countPlay=_i11&state=PLAY",
                                                "log_play?countPlay=_i12&state=WIN"}));
  EXPECT_EQ(VantorSdk::countPlay, 12) << "only PLAY counts";
}

TEST_F(VantorSdkTest, AdvertReportsHaveTheirOwnThrottleAndFeedAttribution) {
  LaunchAndOpen();
  VantorSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {});
  // Sent in the same moment as the play above. Both arrive, which they could not do if they shared
  // one throttle.
  VantorSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "revive");
  RunFor(1.0f);
  VantorSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "revive");  // dropped entirely
  RunFor(3.0f);
  // Four seconds after the rewarded show that was sent, so the throttle is open again.
  VantorSdk::LogAds(GameLoggerAdsType::OPEN_ADS, GameLoggerAdsState::SHOW, "app_open");
  RunFor(3.0f);
  VantorSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "level_complete", {std::string("n"), 2});
  // Follows the interstitial report at once and still arrives: plain events are not held back by
  // the advert throttle.
  VantorSdk::LogEvent("tapped", {std::string("what"), std::string("shop")});
  // One play, three adverts and one plain event; the completion is the sixth call and must not
  // show up.
  ASSERT_TRUE(RunUntil([&] { return Events().size() == 5; }));
  // Direct sends travel side by side, so they may arrive in any order.
  auto events = Events();
  // Sorting makes the comparison independent of arrival. The interstitial comes first because its
  // own parameter n leads the query and sorts before type.
  std::sort(events.begin(), events.end());
  EXPECT_EQ(events, (std::vector<std::string>{
                          "log_ads?n=_i2&type=INTERSTITIAL&state=SHOW&placement=level_complete&countPlay=_i1",
                          "log_ads?type=OPEN_ADS&state=SHOW&placement=app_open&countPlay=_i1",
                          "log_ads?type=REWARDED&state=SHOW&placement=revive&countPlay=_i1",
                          "log_evt?what=shop&eventName=tapped&countPlay=_i1",
                          "log_play?countPlay=_i1&state=PLAY",
                      }));
  // Attribution saw the rewarded show and the interstitial, not the dropped completion or the app-open.
  const auto lines = AttributionLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"event_token\":\"er\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("\"event_token\":\"ei\""), std::string::npos) << lines[1];
}

TEST_F(VantorSdkTest, AttributionGoesToItsServiceWhenOneIsSet) {
  config["attributionUrl"] = server.Url("/attr");
  server.server().Get("/attr", [&](const httplib::Request& req, httplib::Response& res) {
    // A handler of the test's own has to record the request itself, or the wait below would not
    // find it in received().
    server.Record(req);
    res.set_content("{}", "application/json");
  });
  LaunchAndOpen();
  VantorSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::COMPLETE, "revive");
  ASSERT_TRUE(RunUntil([&] {
    // One local copy, so that begin and end belong to the same list.
    const auto r = server.received();
    return std::find(r.begin(), r.end(), "/attr?app_token=app&event_token=ec") != r.end();
  }));
  // The local file stands in for the service only when no address is set, so nothing may be
  // written here.
  EXPECT_TRUE(AttributionLines().empty());
}

TEST_F(VantorSdkTest, MissingAttributionTokensStopStartUp) {
  // One absent token is enough to make the whole attribution configuration invalid.
  config.erase("adjustEventShowRewarded");
  std::vector<std::string> errors;
  Engine::Debug::messageLogged().Add([&](Engine::LogType type, std::string_view line) {
    if (type == Engine::LogType::Error) errors.emplace_back(line);
  });
  ServeSession();
  ServeEvents();
  Launch();
  // The listener refers to the local errors list, so it has to go before the test returns. The
  // error is raised within Launch, so nothing is lost by removing it here.
  Engine::Debug::messageLogged().Clear();
  EXPECT_NE(std::find(errors.begin(), errors.end(), "You mush config Adjust in VantorConfig class"), errors.end());
  EXPECT_FALSE(VantorSdk::isInitialized);
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); })) << "the event log had started before";
  VantorSdk::LogPlay(GameLoggerLevelPlayState::PLAY, {});
  VantorSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "revive");
  RunFor(1.0f);
  EXPECT_EQ(VantorSdk::countPlay, 1) << "plays are still counted";
  // The session is open, so these reports are missing because start-up did not complete, not
  // because the log had no connection.
  EXPECT_TRUE(Events().empty());
  EXPECT_TRUE(AttributionLines().empty());

  VantorSdk::RuntimeInit();  // the game scene's call: ignored, so still one client and one session
  RunFor(1.0f);
  EXPECT_FALSE(VantorSdk::isInitialized);
  // The single request is the session start; a second client would have added its own.
  EXPECT_EQ(Received(), 1u);
}

}  // namespace
