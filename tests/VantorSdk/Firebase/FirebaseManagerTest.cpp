// Remote configuration fetched from a real HTTPS server on loopback, the
// activated values kept for the next start, and analytics events.
#include <atomic>
#include <fstream>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/Preferences.h"
#include "VantorSdk/Firebase/FirebaseManager.h"
#include "VantorSdk/SdkFixture.h"

namespace {

using namespace Vantor;

// Starts the SDK against a /config route whose answer each test chooses, then checks the
// configuration in force, the stored values, the load event and the analytics records. The route's
// handler runs on a server thread, so the answer is guarded by a mutex and the fetch count is
// atomic. A test sets the answer with ServeConfig, launches, and waits with Fetched before it
// looks at the result. The event, the timeout and RemoteConfig::CONFIG() are static and outlive a
// fixture, so the destructor restores the first two and tests reset the configuration where they
// depend on it.
struct FirebaseTest : sdk::SdkFixture {
  FirebaseTest() {
    config["remoteConfigUrl"] = server.Url("/config");
    FirebaseManager::eventRemoteConfigLoaded.Add(&loads, &Counter::Count);
    // One handler (the server keeps the first one registered for a path); tests change its answer.
    server.server().Get("/config", [this](const httplib::Request&, httplib::Response& res) {
      std::function<void(httplib::Response&)> answer;
      {
        // Only the copy is made under the lock. The answer itself runs after it is released, so a
        // stalling one does not block a test that calls ServeConfig.
        std::lock_guard lock(answerMutex);
        answer = configAnswer;
      }
      ++fetches;
      answer(res);
    });
  }
  ~FirebaseTest() override {
    // The event holds a pointer to the member loads, which is about to be destroyed.
    FirebaseManager::eventRemoteConfigLoaded.Clear();
    FirebaseManager::fetchTimeoutMs = 10000;
  }
  void ServeConfig(std::function<void(httplib::Response&)> answer) {
    std::lock_guard lock(answerMutex);
    configAnswer = std::move(answer);
  }
  void ServeConfig(std::string body) {
    // The body is captured by value because the answer is called long after this function has
    // returned.
    ServeConfig([body](httplib::Response& res) { res.set_content(body, "application/json"); });
  }
  bool Fetched(int n = 1) {
    // Both waits are needed, in this order. Without the first, nothing in flight could just mean
    // that the request has not started; without the second, the count would already be reached
    // while the answer is still being written.
    return RunUntil([&] { return fetches >= n; }) && RunUntil([&] { return Engine::Http::inFlight() == 0; });
  }
  std::vector<nlohmann::json> AnalyticsLines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(Engine::DataFolder::Path() / FirebaseManager::AnalyticsFileName());
    // A line that is not valid JSON throws here, so a damaged record fails the test instead of
    // being skipped.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  struct Counter {
    int count = 0;
    void Count() { ++count; }
  } loads;
  std::atomic<int> fetches{0};
  std::mutex answerMutex;
  // A test that never calls ServeConfig gets a failed fetch rather than an empty function, which
  // would throw when called.
  std::function<void(httplib::Response&)> configAnswer = [](httplib::Response& res) { res.status = 404; };
};

TEST_F(FirebaseTest, AFetchReplacesTheConfigurationAndDecodesIt) {
  struct Case {
    const char* name;
    nlohmann::json values;
    std::function<void(const RemoteConfig&)> check;
  };
  const Case cases[] = {
      {"no keys: the defaults, with the default block list now in force", nlohmann::json::object(),
       [](const RemoteConfig& c) {
         EXPECT_TRUE(c.IsBlockAds("test1"));
         EXPECT_TRUE(c.IsBlockAds("test2"));
         EXPECT_EQ(c.levelReviveFreeCount, 1);
       }},
      {"pacing", {{"adsConfigStr", R"({"listTimeStartToShowInterstitial":[0],"listTimeBetweenShowInterstitial":[30]})"}},
       [](const RemoteConfig& c) {
         EXPECT_EQ(c.TimeBetweenShowInterstitialAt(1.0f), 30.0f);
         // Moves the first open five seconds back before the call without a time. It must land in
         // the same step, the one that starts at 0, and give 30 too.
         VantorSdk::timeFirstOpen -= 5;
         EXPECT_EQ(c.GetTimeBetweenShowInterstitial(), 30.0f);
       }},
      {"a trimmed block list", {{"blockAdsStr", " level_complete ,  level_result "}, {"unknownKey", "x"}},
       [](const RemoteConfig& c) {
         // The text " level_complete ,  level_result " must be split at the comma and stripped of
         // its blanks. The list replaces the default one, so test1 is no longer blocked, and the
         // unknown key does no harm.
         EXPECT_TRUE(c.IsBlockAds("level_complete"));
         EXPECT_TRUE(c.IsBlockAds("level_result"));
         EXPECT_FALSE(c.IsBlockAds("test1"));
       }},
      {"typed values", {{"levelReviveFreeCount", "3"}, {"adsCheatInter", "false"}, {"ratingTimeStart", "60.5"}},
       [](const RemoteConfig& c) {
         // The service delivers every value as text; each must be converted to the type of its
         // field: "3" to an integer, "false" to a bool, "60.5" to a float.
         EXPECT_EQ(c.levelReviveFreeCount, 3);
         EXPECT_FALSE(c.adsCheatInter);
         EXPECT_EQ(c.ratingTimeStart, 60.5f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeConfig(c.values.dump());
    // No case sends this key, so the value must go from 99 back to its default 3. That proves the
    // fetch builds a new configuration rather than patching the old one.
    RemoteConfig::CONFIG().levelShowDoubleCoinStart = 99;  // a mark the replacement wipes
    fetches = 0;
    loads.count = 0;
    Launch();
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(loads.count, 1);
    EXPECT_EQ(RemoteConfig::CONFIG().levelShowDoubleCoinStart, 3);
    c.check(RemoteConfig::CONFIG());
    // Each case needs a first start. Deleting the preferences matters most: activated values are
    // stored there and would be applied again in the next case.
    VantorSdk::Shutdown();
    host.reset();
    VantorConfig::Reset();
    Engine::Preferences::DeleteAll();
  }
}

TEST_F(FirebaseTest, AValueThatDoesNotConvertKeepsTheConfigurationInForce) {
  // The first value is not a number, the second is valid on its own. Applying them one by one
  // would let the 9 through; the 42 set below must stay, so the set is taken whole or not at all.
  ServeConfig(R"({"levelReviveFreeCount":"three","levelReviveAdsStart":"9"})");
  RemoteConfig::CONFIG().levelReviveAdsStart = 42;
  std::vector<std::string> errors;
  Engine::Debug::messageLogged().Add([&](Engine::LogType type, std::string_view line) {
    if (type == Engine::LogType::Error) errors.emplace_back(line);
  });
  Launch();
  ASSERT_TRUE(Fetched());
  Engine::Debug::messageLogged().Clear();
  EXPECT_EQ(RemoteConfig::CONFIG().levelReviveAdsStart, 42);
  EXPECT_EQ(loads.count, 0) << "no load event";
  ASSERT_FALSE(errors.empty());
  // The message must name the key that failed, which is what lets someone find the bad value.
  EXPECT_NE(errors.back().find("levelReviveFreeCount"), std::string::npos) << errors.back();
}

TEST_F(FirebaseTest, ActivatedValuesSurviveARestartAndBadFetchesLeaveThem) {
  ServeConfig(R"({"levelReviveFreeCount":"3"})");
  Launch();
  ASSERT_TRUE(Fetched());
  ASSERT_EQ(RemoteConfig::CONFIG().levelReviveFreeCount, 3);
  EXPECT_EQ(FirebaseManager::RemoteConfigSource(), FirebaseManager::ConfigSource::Fetched);
  EXPECT_EQ(FirebaseManager::ActivatedValues().at("levelReviveFreeCount"), "3");

  // Every fault below leaves the last activated values in force, from the first frame of the next start.
  FirebaseManager::fetchTimeoutMs = 300;
  struct Fault {
    const char* name;
    std::function<void(httplib::Response&)> answer;
  };
  // Ten characters over the limit before the JSON around it is counted. The document is well
  // formed, so only its size can be the reason to refuse it.
  const std::string huge(FirebaseManager::MAX_CONFIG_BYTES + 10, ' ');
  const Fault faults[] = {
      {"500", [](httplib::Response& res) { res.status = 500; }},
      {"garbage", [](httplib::Response& res) { res.set_content("<html>", "text/html"); }},
      {"not texts", [](httplib::Response& res) { res.set_content(R"({"levelReviveFreeCount":4})", "application/json"); }},
      {"not UTF-8", [](httplib::Response& res) { res.set_content("{\"a\":\"\xff\"}", "application/json"); }},
      {"huge", [&](httplib::Response& res) { res.set_content("{\"a\":\"" + huge + "\"}", "application/json"); }},
      {"stall", [&](httplib::Response& res) {
         // The answer is valid but comes after two seconds, far beyond the 300 ms timeout set
         // above, so its 8 must never be seen.
         server.Stall(2.0);
         res.set_content(R"({"levelReviveFreeCount":"8"})", "application/json");
       }},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    ServeConfig(f.answer);
    // The configuration is static and would still hold 3 after a relaunch. Putting the defaults
    // back, where this field is 1, means a 3 can only come from the stored values.
    RemoteConfig::CONFIG() = RemoteConfig();
    // Must be zeroed before the relaunch, or Fetched would be satisfied by the previous round's
    // request.
    fetches = 0;
    Relaunch();
    // Checked straight after the relaunch, without waiting for the answer.
    EXPECT_EQ(RemoteConfig::CONFIG().levelReviveFreeCount, 3) << "applied before the fetch answers";
    ASSERT_TRUE(Fetched());
    EXPECT_EQ(RemoteConfig::CONFIG().levelReviveFreeCount, 3);
    EXPECT_EQ(FirebaseManager::RemoteConfigSource(), FirebaseManager::ConfigSource::Stored) << "from the last launch";
    EXPECT_TRUE(VantorSdk::isInitialized);
  }

  // Without any activated values a failed fetch leaves the defaults.
  Engine::Preferences::DeleteKey(FirebaseManager::PREF_ACTIVATED);
  ServeConfig([](httplib::Response& res) { res.status = 500; });
  fetches = 0;
  Relaunch();
  ASSERT_TRUE(Fetched());
  // The configuration was not reset this time and still held 3 from the last round, so the 1 shows
  // that the restart itself brings the defaults back.
  EXPECT_EQ(RemoteConfig::CONFIG().levelReviveFreeCount, 1);
  EXPECT_EQ(FirebaseManager::RemoteConfigSource(), FirebaseManager::ConfigSource::Default);
}

TEST_F(FirebaseTest, DirectReads) {
  ServeConfig(R"({"i":"42","big":"5000000000","f":"0.5","b":"yes","empty":"","bad":"x"})");
  Launch();
  ASSERT_TRUE(Fetched());
  // Wherever a stored value should win, the default passed differs from it, so the result tells
  // which of the two was returned.
  EXPECT_EQ(FirebaseManager::GetStringValueConfig("i", "d"), "42");
  // An empty text counts as no value, the same as a missing key.
  EXPECT_EQ(FirebaseManager::GetStringValueConfig("empty", "d"), "d");
  EXPECT_EQ(FirebaseManager::GetStringValueConfig("missing", "d"), "d");
  EXPECT_EQ(FirebaseManager::GetIntValueConfig("i", 7), 42);
  // 5000000000 - 4294967296 = 705032704: the text is read as a wider number and its low 32 bits
  // are kept, instead of falling back to 7.
  EXPECT_EQ(FirebaseManager::GetIntValueConfig("big", 7), static_cast<int32_t>(5000000000LL)) << "cut to 32 bits";
  EXPECT_EQ(FirebaseManager::GetIntValueConfig("bad", 7), 7);
  EXPECT_EQ(FirebaseManager::GetFloatValueConfig("f", 2.0f), 0.5f);
  EXPECT_EQ(FirebaseManager::GetFloatValueConfig("bad", 2.0f), 2.0f);
  EXPECT_TRUE(FirebaseManager::GetBoolValueConfig("b", false));
  // "x" is not a recognised bool, so the default comes back. It is true here because a false could
  // not be told from a failed conversion read as false.
  EXPECT_TRUE(FirebaseManager::GetBoolValueConfig("bad", true));
}

TEST_F(FirebaseTest, AnalyticsEventsGoToTheLocalRecordOrTheService) {
  config.erase("remoteConfigUrl");
  FirebaseManager::Log("ad_show_rewarded");  // before start-up: dropped
  Launch();
  VantorSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "revive");
  auto lines = AnalyticsLines();
  // Exactly two: the login that start-up reports and the advert. The event logged before start-up
  // was not kept for later.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "login");
  EXPECT_EQ(lines[1]["name"], "ad_show_rewarded");
  EXPECT_EQ(lines[1]["params"], (nlohmann::json{{"success", 1}}));
  EXPECT_EQ(lines[1]["client_id"], ClientId());

  std::vector<nlohmann::json> batches;
  std::mutex mutex;
  server.server().Post("/analytics", [&](const httplib::Request& req, httplib::Response& res) {
    // The handler runs on a server thread while the test reads the same list, so both sides take
    // this lock.
    std::lock_guard lock(mutex);
    batches.push_back(nlohmann::json::parse(req.body));
    res.set_content("{}", "application/json");
  });
  config["analyticsUrl"] = server.Url("/analytics");
  // The analytics address is taken up at start-up, so the change needs a relaunch.
  Relaunch();
  FirebaseManager::Log("ad_show_interstitial");
  FirebaseManager::Log("ad_complete_rewarded");
  ASSERT_TRUE(RunUntil([&] {
    std::lock_guard lock(mutex);
    size_t events = 0;
    // Events may be grouped into batches in different ways, so they are added up over all batches:
    // the new login and the two logged here make three.
    for (const auto& b : batches) events += b["events"].size();
    return events == 3;
  }));
  std::lock_guard lock(mutex);
  EXPECT_EQ(batches[0]["client_id"], ClientId());
  EXPECT_EQ(batches[0]["events"][0]["name"], "login");
  // The two lines are those of the first launch.
  EXPECT_EQ(AnalyticsLines().size(), 2u) << "nothing more written locally while the service takes them";
}

TEST_F(FirebaseTest, AnUnusableAddressKeepsAnalyticsOffAndTheDefaults) {
  config["remoteConfigUrl"] = "http://127.0.0.1:1/config";
  // The fixture's own server would answer with 3, but the address above points elsewhere, so the 1
  // expected below shows that this answer was not used.
  ServeConfig(R"({"levelReviveFreeCount":"3"})");
  std::vector<std::string> errors;
  Engine::Debug::messageLogged().Add([&](Engine::LogType type, std::string_view line) {
    if (type == Engine::LogType::Error) errors.emplace_back(line);
  });
  Launch();
  // The failure is reported during Launch, so the listener can go at once; it refers to the local
  // errors list.
  Engine::Debug::messageLogged().Clear();
  EXPECT_FALSE(FirebaseManager::firebaseInitialized);
  EXPECT_NE(std::find(errors.begin(), errors.end(), "Could not resolve all Firebase dependencies: UnavailableInvalid"),
            errors.end());
  // With initialisation failed, an event is dropped and does not fall back to the local file.
  FirebaseManager::Log("ad_show_rewarded");
  EXPECT_TRUE(AnalyticsLines().empty());
  EXPECT_EQ(RemoteConfig::CONFIG().levelReviveFreeCount, 1);
  EXPECT_TRUE(VantorSdk::isInitialized) << "the game goes on";
}

}  // namespace
