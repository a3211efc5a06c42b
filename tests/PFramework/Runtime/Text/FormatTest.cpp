// Composite formatting: placeholders and the number formats the texts use,
// rounding at midpoints, and malformed strings.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PFramework/Runtime/Text/Format.h"

namespace {

using PFramework::Runtime::Format;
using PFramework::Runtime::FormatArg;

// Pins the exact text the formatter produces. Single values go through FormatArg::ToString with a
// format string, whole texts through Format with its placeholders, and bad input must end in
// std::invalid_argument.
TEST(Format, NumberFormats) {
  struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
  };
  // The type of each literal matters, as floats and doubles are cut to different precisions first.
  // The double nearest 1.005 lies slightly below it and would round straight to 1.00; taken to 15
  // digits it is 1.005 again, and the midpoint goes up to 1.01. Zero padding counts digits without
  // the sign, so -5 with 00 gives -05.
  const std::vector<Case> cases = {
      {12500, "n0", "12,500"},
      {1234567, "n0", "1,234,567"},
      {-1234567, "n0", "-1,234,567"},
      {999, "n0", "999"},
      {0, "n0", "0"},
      {2.5, "n0", "3"},            // midpoints away from zero
      {-2.5, "n0", "-3"},
      {1234.5678, "N2", "1,234.57"},
      {12.345f, "0.00", "12.35"},  // single: 7 significant digits first
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},     // 15 significant digits first: 1.00500000000000
      {3.0f, "0.00", "3.00"},
      {-0.001, "0.00", "0.00"},    // rounds to zero: no sign
      {9.999, "0.00", "10.00"},
      {7, "00", "07"},
      {59, "00", "59"},
      {123, "00", "123"},
      {5.6f, "00", "06"},
      {-5, "00", "-05"},
      {1234567.891, "#,##0.#", "1,234,567.9"},
      {2.0, "0.##", "2"},
      {1.5, "F3", "1.500"},
      {42, "D5", "00042"},
      {1.5f, "", "1.5"},
      {0.1f, "", "0.1"},
      {100.0, "", "100"},
      {1e20, "", "1E+20"},
      {1.0e-7, "", "1E-07"},
      {12345678.0f, "", "1.2345678E+07"},
      {-3, "", "-3"},
      {true, "", "True"},
      {"text", "0.00", "text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " -> " + c.expected);
    EXPECT_EQ(c.value.ToString(c.format), c.expected);
  }
}

TEST(Format, PlaceholdersInTexts) {
  EXPECT_EQ(Format("You get {0:n0} coins", 12500), "You get 12,500 coins");
  EXPECT_EQ(Format("Your Time: {0:0.00}sec", 31.4159f), "Your Time: 31.42sec");
  EXPECT_EQ(Format("{0:00}:{1:00}:{2:00}", 1, 5, 59), "01:05:59");
  EXPECT_EQ(Format("Unlock at\nLevel {0}", 12), "Unlock at\nLevel 12");
  // Arguments are picked by index, so they may appear in any order and more than once.
  EXPECT_EQ(Format("{1}{0}{1}", "a", std::string("b")), "bab");
  EXPECT_EQ(Format("{{literal}} {0}", 1), "{literal} 1");
  // The number after the comma is a minimum width: 4 pads on the left, -4 on the right, so a
  // single digit gets three spaces.
  EXPECT_EQ(Format("[{0,4}][{0,-4}]", 7), "[   7][7   ]");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

TEST(Format, MalformedStringsAndMissingArgumentsFail) {
  // In turn: an unclosed placeholder, a lone closing brace, an index that is no number, an empty
  // index, a width that is no number, and an index past the one argument given.
  for (const char* bad : {"{0", "}", "{x}", "{}", "{0,a}", "{1}"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(Format(bad, 5), std::invalid_argument);
  }
  // D is a format for integers, so a double is refused even though the format itself is well
  // formed.
  EXPECT_THROW(FormatArg(1.5).ToString("D2"), std::invalid_argument);
}

}  // namespace
