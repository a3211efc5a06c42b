// The event log's wire format: typed query values and the URL around them.
#include <gtest/gtest.h>

#include "VantorSdk/Log/LogUrl.h"

namespace {

using namespace Vantor;

// A single value gets a lower-case type letter and a list gets the upper-case one, with items
// joined by ";". Plain text has no prefix and is percent-encoded byte by byte, so the two bytes of
// an accented letter become %C3%A9.
TEST(LogUrl, EachTypeHasItsEncoding) {
  // The braces fix each value's exact type, and the prefix follows from that: 12 as int32_t gives
  // _i, as int64_t it would give _l.
  const std::pair<LogValue, std::string> cases[] = {
      {int32_t{12}, "_i12"},
      {int32_t{-3}, "_i-3"},
      {1.5f, "_f1.5"},
      {true, "_bTrue"},
      {false, "_bFalse"},
      {int64_t{9000000000}, "_l9000000000"},
      {0.25, "_d0.25"},
      {std::vector<int32_t>{1, 2, 3}, "_I1;2;3"},
      {std::vector<float>{0.5f, 2.0f}, "_F0.5;2"},
      {std::vector<bool>{true, false}, "_BTrue;False"},
      {std::vector<int64_t>{1, 20000000000}, "_L1;20000000000"},
      {std::vector<double>{1.25}, "_D1.25"},
      {std::vector<std::string>{"x y", "z"}, "_Sx%20y;z"},
      {std::vector<int32_t>{}, "_I"},
      {std::string("a b"), "a%20b"},
      {std::string("PLAY"), "PLAY"},
      {std::string("r\xC3\xA9&n=1"), "r%C3%A9%26n%3D1"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ConvertValue(value), text) << text;
}

TEST(LogUrl, ParametersKeepFirstPlacesAndLastValues) {
  EXPECT_EQ(BuildUrl("https://h/log/v1", "log/zuvo/c/log_play",
                     {std::string("level"), 12, std::string("countPlay"), 3, std::string("state"), std::string("PLAY")}),
            "https://h/log/v1/log/zuvo/c/log_play?level=_i12&countPlay=_i3&state=PLAY");
  EXPECT_EQ(BuildUrl("https://h/log/v1", "log/t/c/e", {}), "https://h/log/v1/log/t/c/e") << "no query part";
  // The second "a" overwrites the value 1 with 3 but stays in the first place, ahead of "b".
  EXPECT_EQ(BuildParams({std::string("a"), 1, std::string("b"), 2, std::string("a"), 3}), "a=_i3&b=_i2");
  EXPECT_EQ(BuildParams({std::string("a"), 1, std::string("dangling")}), "a=_i1") << "a key without a value is left out";
  EXPECT_EQ(BuildParams({7, true}), "7=_bTrue") << "keys are written in their plain text form";
}

}  // namespace
