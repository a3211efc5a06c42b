// The advert network's server path against a real HTTPS server on loopback
// that answers, fails, stalls and talks garbage; and the shipped creatives.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Net/Http.h"
#include "Engine/Services/AdsNetwork.h"
#include "Engine/Services/FullScreenAd.h"
#include "support/LoopbackHttps.h"

namespace {

using Engine::Ads::AdFormat;
using Engine::Ads::AdsNetwork;

// Holds what the load callback delivered. The tests expect a failed load to leave `ad` null and to
// give its reason in `error`.
struct LoadResult {
  std::unique_ptr<Engine::Ads::FullScreenAd> ad;
  std::string error;
};

class AdsNetworkTest : public ::testing::Test {
 protected:
  // The loopback server's authority is installed before the test body runs, so HTTPS requests to
  // it can be verified; the destructor takes it out again.
  AdsNetworkTest() { Engine::Http::SetCaBundle(test::LoopbackHttps::ca()); }
  ~AdsNetworkTest() override {
    // A load can still be outstanding here, as after the stalled-server test, so requests are
    // cancelled before the settings are put back for the next test. The members are destroyed
    // after this body, so the host and server still exist at this point.
    Engine::Http::CancelAll();
    Engine::Http::SetCaBundle({});
    AdsNetwork::Reset();
  }

  // Loads one interstitial, stepping frames until it answers or `seconds` of real time pass.
  std::optional<LoadResult> Load(double seconds = 5.0) {
    // Stays empty until the callback runs, which lets callers tell "no answer in time" from
    // "answered with a failure".
    std::optional<LoadResult> result;
    AdsNetwork::Load(AdFormat::Interstitial, "unit/1 a", [&](std::unique_ptr<Engine::Ads::FullScreenAd> ad,
                                                              const std::string& error) {
      result = LoadResult{std::move(ad), error};
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The callback is awaited by stepping frames, with a short sleep to leave the server time to
    // work. The limit is read from the steady clock between steps, so a request that goes
    // unanswered ends the wait instead of hanging the test.
    while (!result && std::chrono::steady_clock::now() < until) {
      host.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return result;
  }

  Engine::HeadlessHost host;
  test::LoopbackHttps server;
};

TEST_F(AdsNetworkTest, AServedCreativeBecomesTheAdvert) {
  server.server().Get("/ads/creative", [&](const httplib::Request& req, httplib::Response& res) {
    server.Record(req);
    res.set_content(R"({"title": "Ride the night levels", "callToAction": "Ride", "art": "AdArtLevels",
                        "background": "#102040", "valueMicros": 1500})",
                    "application/json");
  });
  // The base address ends in a slash here and has none in the other tests; the request must still
  // arrive at /ads/creative with a single slash.
  AdsNetwork::SetServer(server.Url("/ads/"));
  auto result = Load();
  ASSERT_TRUE(result);
  ASSERT_NE(result->ad, nullptr) << result->error;
  EXPECT_EQ(result->ad->creative().title, "Ride the night levels");
  EXPECT_EQ(result->ad->creative().valueMicros, 1500);
  ASSERT_EQ(server.received().size(), 1u);
  // The unit name "unit/1 a" must be percent-encoded, slash as %2F and space as %20, or it would
  // alter the query.
  EXPECT_EQ(server.received()[0], "/ads/creative?format=interstitial&unit=unit%2F1%20a");
}

struct BadAnswer {
  const char* name;
  int status;
  std::string body;
};

TEST_F(AdsNetworkTest, AWrongAnswerIsAFailedLoadWithItsReason) {
  const BadAnswer answers[] = {
      {"server error", 500, R"({"title": "x", "callToAction": "y", "art": "AdArtLevels"})"},
      {"not JSON", 200, "<html>hello</html>"},
      {"truncated", 200, R"({"title": "Ride the)"},
      {"a list", 200, "[1, 2, 3]"},
      {"a title of the wrong type", 200, R"({"title": 5, "callToAction": "y", "art": "AdArtLevels"})"},
      {"an unknown field", 200, R"({"title": "x", "callToAction": "y", "art": "AdArtLevels", "script": "z"})"},
      {"art the game does not ship", 200, R"({"title": "x", "callToAction": "y", "art": "../../etc/passwd"})"},
      {"no title", 200, R"({"callToAction": "y", "art": "AdArtLevels"})"},
      {"an overlong title", 200, R"({"title": ")" + std::string(200, 'a') + R"(", "callToAction": "y", "art": "AdArtLevels"})"},
      {"invalid UTF-8", 200, "{\"title\": \"\xff\xfe\", \"callToAction\": \"y\", \"art\": \"AdArtLevels\"}"},
      {"a negative value", 200, R"({"title": "x", "callToAction": "y", "art": "AdArtLevels", "valueMicros": -5})"},
      {"a huge body", 200, std::string(200 * 1024, ' ') + "{}"},
  };
  for (const BadAnswer& answer : answers) {
    server.server().Get("/creative", [&](const httplib::Request&, httplib::Response& res) {
      res.status = answer.status;
      res.set_content(answer.body, "application/json");
    });
    AdsNetwork::SetServer(server.Url());
    auto result = Load();
    // A load that timed out stops the test here, before `result` is dereferenced; a failed load
    // passes on to the checks for a null advert and a reason.
    ASSERT_TRUE(result) << answer.name;
    EXPECT_EQ(result->ad, nullptr) << answer.name;
    EXPECT_FALSE(result->error.empty()) << answer.name;
  }
}

TEST_F(AdsNetworkTest, AStalledServerHoldsNoFrame) {
  server.server().Get("/creative", [&](const httplib::Request&, httplib::Response& res) {
    server.Stall(30.0);
    res.set_content("{}", "application/json");
  });
  AdsNetwork::SetServer(server.Url());
  const auto start = std::chrono::steady_clock::now();
  auto result = Load(1.0);
  EXPECT_FALSE(result) << "no answer yet";
  // Load looks at the clock only between steps, so a step that waited for the 30 s stall would
  // overrun its 1 s limit by far. Three seconds leaves slack for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "frames went on meanwhile";
  server.Stop();
}

TEST_F(AdsNetworkTest, ARefusedOrPlainServerFailsAndTheShippedCreativesTakeTurns) {
  AdsNetwork::SetServer(server.Url());
  // The address was taken while the server was up, so it is well formed but now has nothing
  // answering behind it.
  server.Stop();
  auto refused = Load();
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->ad, nullptr);

  AdsNetwork::SetServer("http://127.0.0.1:9");
  // A plain http address must still produce an answer, a null advert, and not silence until the
  // timeout.
  auto plain = Load();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->ad, nullptr) << "never in the clear";

  AdsNetwork::SetServer("");
  auto first = Load();
  auto second = Load();
  // Both results and both adverts are checked together because the lines below dereference them.
  ASSERT_TRUE(first && first->ad && second && second->ad);
  // Two loads in a row must give different creatives, so the choice has to move on between calls.
  EXPECT_NE(first->ad->creative().id, second->ad->creative().id);
  EXPECT_NE(first->ad->creative().Art(), nullptr);
}

}  // namespace
