/*
 * Checks how the remote configuration turns its text values into settings: the ad pacing, the list
 * of blocked ads and the single fields. Raw text is put into the public string fields or passed to
 * FromValues, and the pacing and the block list take effect only once DecodeData() has run. The
 * gap between interstitials then follows from the decoded lists and the time since the first
 * launch. That time is a static of VantorSdk, so the test that changes it sets it back to 0.
 */
#include <gtest/gtest.h>

#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace {

using Vantor::RemoteConfig;

// Fills in the pacing text and decodes it, since assigning the string alone changes none of the
// decoded values.
RemoteConfig WithPacing(const std::string& adsConfigStr) {
  RemoteConfig config;
  config.adsConfigStr = adsConfigStr;
  config.DecodeData();
  return config;
}

// The last threshold below the age picks the gap with the same index, and an age past no threshold
// gets 60. With the built-in pacing, 60.5 is past the first threshold of 60 and gives 40, and 301
// is also past 300 and gives 22. With thresholds 0, 10, 20 and gaps 5, 6, an age of 25 picks index
// 2, which has no gap of its own, and so takes the last one, 6.
TEST(RemoteConfigGap, WalksTheStagesFromTheLast) {
  struct Case {
    const char* pacing;  // empty: the built-in pacing
    float age;           // seconds since the first launch
    float gap;
  };
  const Case cases[] = {
      {"", 0.0f, 60.0f},      {"", 60.0f, 60.0f},  // thresholds are passed only when strictly below the age
      {"", 60.5f, 40.0f},     {"", 300.0f, 40.0f},  {"", 301.0f, 22.0f},  {"", 1e7f, 22.0f},
      // A stage past the last gap takes the last gap.
      {R"({"listTimeStartToShowInterstitial":[0,10,20],"listTimeBetweenShowInterstitial":[5,6]})", 15.0f, 6.0f},
      {R"({"listTimeStartToShowInterstitial":[0,10,20],"listTimeBetweenShowInterstitial":[5,6]})", 25.0f, 6.0f},
      {R"({"listTimeStartToShowInterstitial":[0,10,20],"listTimeBetweenShowInterstitial":[5,6]})", 5.0f, 5.0f},
      {R"({"listTimeStartToShowInterstitial":[0],"listTimeBetweenShowInterstitial":[30]})", 1.0f, 30.0f},
      // Missing or empty lists, or no pacing at all, give one minute.
      {R"({"listTimeStartToShowInterstitial":[]})", 500.0f, 60.0f},
      {R"({"listTimeBetweenShowInterstitial":null})", 500.0f, 60.0f},
      {"null", 500.0f, 60.0f},
  };
  for (const Case& c : cases) {
    const RemoteConfig config = WithPacing(c.pacing);
    EXPECT_EQ(config.TimeBetweenShowInterstitialAt(c.age), c.gap) << c.pacing << " at " << c.age;
  }
}

TEST(RemoteConfigGap, CountsFromTheFirstLaunch) {
  const RemoteConfig config = WithPacing(R"({"listTimeStartToShowInterstitial":[0],"listTimeBetweenShowInterstitial":[30]})");
  // An hour since the first launch is past the only threshold, 0, so the gap is its 30.
  Vantor::VantorSdk::timeFirstOpen = Vantor::AppUtils::CurrentTimeSeconds() - 3600;
  EXPECT_EQ(config.GetTimeBetweenShowInterstitial(), 30.0f);
  // The age becomes about -3600, which is past no threshold, so the result is the one-minute
  // fallback and not the configured 30.
  Vantor::VantorSdk::timeFirstOpen = Vantor::AppUtils::CurrentTimeSeconds() + 3600;  // a clock set back
  EXPECT_EQ(config.GetTimeBetweenShowInterstitial(), 60.0f);
  // Static state shared with other tests, so it is put back.
  Vantor::VantorSdk::timeFirstOpen = 0;
}

TEST(RemoteConfigDecode, BlockListIsSplitOnlyByDecode) {
  RemoteConfig config;
  EXPECT_FALSE(config.IsBlockAds("test1")) << "the default list is not in force before a fetch";
  config.DecodeData();
  EXPECT_TRUE(config.IsBlockAds("test1"));
  EXPECT_TRUE(config.IsBlockAds("test2"));

  // Spaces and a tab around the names must be trimmed, or the lookups below would miss them.
  config.blockAdsStr = " level_complete ,\tlevel_result ";
  config.DecodeData();
  EXPECT_TRUE(config.IsBlockAds("level_complete"));
  EXPECT_TRUE(config.IsBlockAds("level_result"));
  // Decoding a new list replaces the old set and does not add to it.
  EXPECT_FALSE(config.IsBlockAds("test1"));
  EXPECT_FALSE(config.IsBlockAds("Level_Complete")) << "names are case-sensitive";

  config.blockAdsStr.clear();
  config.DecodeData();
  EXPECT_TRUE(config.IsBlockAds("level_result")) << "an empty list leaves the set as it was";
}

TEST(RemoteConfigDecode, PacingFieldsAndBrokenText) {
  // Every field but the gaps is given, so the checks can tell values that were read from those
  // left at their defaults.
  RemoteConfig config = WithPacing(
      R"({"showAppOpenFirst":true,"timeStartToShowBanner":12,"timeStartToShowMREC":1.5,)"
      R"("timeStartToShowAppOpen":7,"listTimeStartToShowInterstitial":[90,400]})");
  EXPECT_TRUE(config.IsShowAppOpenFirst());
  EXPECT_EQ(config.GetTimeStartToShowBanner(), 12.0f);
  EXPECT_EQ(config.GetTimeStartToShowMREC(), 1.5f);
  EXPECT_EQ(config.GetTimeStartToShowAppOpen(), 7.0f);
  EXPECT_EQ(config.GetTimeStartToShowInterstitial(), 90.0f);
  // An age of 100 is past 90 but not 400, so index 0 applies, and the first default gap is 40.
  EXPECT_EQ(config.TimeBetweenShowInterstitialAt(100.0f), 40.0f) << "the gaps absent from the text keep their defaults";

  // Broken text of every kind falls back to the default pacing, not to the previous one.
  for (const char* broken : {"{", "[1,2]", R"({"showAppOpenFirst":"yes"})", R"({"listTimeBetweenShowInterstitial":[1,"x"]})",
                             "{\"a\":\"\xff\"}"}) {
    // The same object is used again, so the values from the good text are still there to be
    // wrongly kept.
    config.adsConfigStr = broken;
    config.DecodeData();
    EXPECT_FALSE(config.IsShowAppOpenFirst()) << broken;
    // 60 is the default first threshold; the 90 decoded earlier would mean that old values had
    // survived.
    EXPECT_EQ(config.GetTimeStartToShowInterstitial(), 60.0f) << broken;
    EXPECT_EQ(config.TimeBetweenShowInterstitialAt(100.0f), 40.0f) << broken;
  }

  // This is valid JSON that means no pacing at all, which is not the same as broken text: the gap
  // becomes a flat 60, as the table above shows, and the built-in steps do not apply.
  config.adsConfigStr = "null";
  config.DecodeData();
  EXPECT_EQ(config.GetTimeStartToShowBanner(), 0.0f);
  EXPECT_EQ(config.GetTimeStartToShowInterstitial(), 60.0f);
}

TEST(RemoteConfigValues, ConvertEachFieldFromText) {
  std::string error;
  auto config = RemoteConfig::FromValues({{"levelReviveFreeCount", "3"},
                                          {"adsCheatInter", "False"},
                                          {"ratingTimeStart", "12.5"},
                                          {"blockAdsStr", "a,b"},
                                          {"someOtherKey", "whatever"}},
                                         error);
  ASSERT_TRUE(config) << error;
  // A key that names no field, such as someOtherKey, is passed over and does not fail the whole
  // reading.
  EXPECT_EQ(config->levelReviveFreeCount, 3);
  EXPECT_FALSE(config->adsCheatInter);
  EXPECT_EQ(config->ratingTimeStart, 12.5f);
  EXPECT_EQ(config->blockAdsStr, "a,b");
  EXPECT_EQ(config->levelReviveAdsStart, 5) << "absent keys keep the defaults";
  EXPECT_FALSE(config->IsBlockAds("a")) << "reading does not decode";

  // Numbers must be whole where the field is whole, in range, finite and without trailing
  // characters. A flag given as "1" is refused. One bad value fails the whole set.
  for (auto [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"levelReviveFreeCount", "three"}, {"levelReviveFreeCount", "1.5"}, {"levelReviveFreeCount", ""},
           {"levelReviveFreeCount", "99999999999"}, {"adsCheatInter", "1"}, {"ratingTimeStart", "inf"},
           {"ratingTimeStart", "12s"}}) {
    // Cleared so that the check on the message cannot be met by text left from the row before.
    error.clear();
    EXPECT_FALSE(RemoteConfig::FromValues({{key, text}}, error)) << key << " = " << text;
    // The message has to name the key at fault.
    EXPECT_NE(error.find(key), std::string::npos) << error;
  }
}

}  // namespace
