#pragma once
// Composite formatting with numbered placeholders, independent of any locale:
//
//   Format("You get {0:n0} coins", 12500)          -> "You get 12,500 coins"
//   Format("Your Time: {0:0.00}sec", 12.345f)      -> "Your Time: 12.35sec"
//   Format("{0:00}:{1:00}:{2:00}", 1, 5, 9)        -> "01:05:09"
//
// A placeholder is {index[,width][:format]}; "{{" and "}}" stand for braces.
// Number formats: N/n (group separators ","), F/f (fixed), D/d (integers, zero
// padded), and patterns of '0' (digit), '#' (optional digit), '.' and ',' (grouping).
// Midpoints round away from zero. A malformed format string or a placeholder
// index without an argument raises std::invalid_argument.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace PFramework::Runtime {

class FormatArg {
 public:
  enum class Kind { Integer, Unsigned, Single, Double, Text, Boolean };

  template <class T>
    requires(std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : kind_(Kind::Integer), integer_(v) {}  // NOLINT
  template <class T>
    requires(std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
  FormatArg(T v) : kind_(Kind::Unsigned), unsigned_(v) {}  // NOLINT
  FormatArg(float v) : kind_(Kind::Single), real_(v) {}     // NOLINT
  FormatArg(double v) : kind_(Kind::Double), real_(v) {}    // NOLINT
  FormatArg(bool v) : kind_(Kind::Boolean), boolean_(v) {}  // NOLINT
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}       // NOLINT
  FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}            // NOLINT
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}     // NOLINT

  // The argument's text under one format item ("" for the default form).
  std::string ToString(std::string_view format) const;

 private:
  Kind kind_;
  int64_t integer_ = 0;
  uint64_t unsigned_ = 0;
  double real_ = 0.0;
  bool boolean_ = false;
  std::string_view text_;
};

std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  return Format(format, {FormatArg(args)...});
}

}  // namespace PFramework::Runtime
