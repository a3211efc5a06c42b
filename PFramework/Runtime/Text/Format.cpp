/*
 * Expands composite format strings into text. Format copies literal text and hands each
 * placeholder's spec to FormatArg::ToString, which chooses the default text, a letter format or a
 * pattern. Letter formats and patterns turn the number into a Decimal, so rounding, padding and
 * grouping work on decimal digits instead of binary fractions. The helpers rely on Trim having
 * normalised that value.
 */
#include "PFramework/Runtime/Text/Format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace PFramework::Runtime {

namespace {

// A non-negative decimal number: 0.digits × 10^point, with no leading zeros
// in `digits` (empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  // Position of the decimal point relative to the start of digits: 12.5 is "125" with point 2, and
  // 0.05 is "5" with point -1.
  int point = 0;
};

// Dropping a leading zero shifts the point, dropping a trailing one does not: "00125" with point 3
// becomes "125" with point 1, still 1.25.
void Trim(Decimal& d) {
  size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  Trim(d);
  return d;
}

// `significant` 0: the exact value; otherwise first rounded to that many
// significant digits, as single and double values are before a pattern applies.
Decimal FromReal(double v, int significant) {
  Decimal d;
  d.negative = std::signbit(v);
  v = std::fabs(v);
  // The longest fixed form, 309 integer digits plus the dot and 40 places, fits.
  char buf[512];
  if (significant > 0) {
    // Scientific precision counts the digits after the dot, hence one less than the significant
    // digits.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t e = s.find('e');
    for (char c : s.substr(0, e))
      if (c != '.') d.digits += c;
    // One digit stands before the dot, so the point is the exponent plus one: 1.234500e+01 gives
    // point 2.
    d.point = std::stoi(std::string(s.substr(e + 1))) + 1;
  } else {
    // Far more places than any format asks for, so a midpoint is seen as one.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 40);
    std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    size_t dot = s.find('.');
    d.digits = std::string(s.substr(0, dot)) + std::string(s.substr(dot + 1));
    d.point = static_cast<int>(dot);
  }
  Trim(d);
  return d;
}

Decimal FromArg(FormatArg::Kind kind, int64_t i, uint64_t u, double r, bool exact) {
  switch (kind) {
    case FormatArg::Kind::Integer:
      // Negating as unsigned keeps the smallest int64_t from overflowing.
      return FromInteger(i < 0, i < 0 ? 0 - static_cast<uint64_t>(i) : static_cast<uint64_t>(i));
    case FormatArg::Kind::Unsigned:
      return FromInteger(false, u);
    case FormatArg::Kind::Single:
      return FromReal(r, exact ? 0 : 7);
    default:
      return FromReal(r, exact ? 0 : 15);
  }
}

// Rounds to `decimals` places, midpoints away from zero.
void Round(Decimal& d, int decimals) {
  // Number of leading digits that survive. For 12.345 at 2 places it is 2 + 2 = 4, so the fifth
  // digit, 5, rounds the result up to 12.35.
  int keep = d.point + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The first digit lies beyond the rounding digit, so the value is under half a unit: 0.004 at 1
  // place gives zero.
  if (keep < 0) {
    d.digits.clear();
    Trim(d);
    return;
  }
  bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    // Carries through trailing nines. If all are nines a new leading 1 moves the point: 9.99 at 1
    // place becomes 10.
    for (; i >= 0 && d.digits[static_cast<size_t>(i)] == '9'; --i) d.digits[static_cast<size_t>(i)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  Trim(d);
}

// Empty for values below 1, so callers decide whether to show a 0. Zeros removed by Trim come back
// here: "12" with point 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
  if (d.point <= 0) return "";
  std::string s = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.point)));
  s.append(static_cast<size_t>(d.point) - s.size(), '0');
  return s;
}

// Cuts off without rounding, so callers round first. Positions outside the stored digits read as
// 0: 0.05 at 3 places gives "050".
std::string FractionDigits(const Decimal& d, int places) {
  std::string s;
  for (int i = 0; i < places; ++i) {
    int at = d.point + i;
    s += at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(at)] : '0';
  }
  return s;
}

std::string Group(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains: 12500 gets it before the last 500.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Signed(const Decimal& d, std::string body) {
  // A value that rounds to zero shows no sign.
  return d.negative && !d.digits.empty() ? "-" + body : body;
}

// Fixed or grouped with `places` decimals.
std::string Standard(Decimal d, int places, bool grouped) {
  // Rounding comes before the split because it can carry into the whole part: 999.999 at 2 places
  // becomes 1000.00.
  Round(d, places);
  std::string whole = IntegerDigits(d);
  if (whole.empty()) whole = "0";
  std::string body = grouped ? Group(whole) : whole;
  if (places > 0) body += "." + FractionDigits(d, places);
  return Signed(d, body);
}

// Patterns such as "0.00", "00", "#,##0.#".
std::string Pattern(Decimal d, std::string_view pattern) {
  size_t first = pattern.find_first_of("0#.,");
  // With no digit placeholder the pattern is returned as it stands, without the number.
  if (first == std::string_view::npos) return std::string(pattern);
  size_t last = pattern.find_last_of("0#.,");
  std::string_view prefix = pattern.substr(0, first), suffix = pattern.substr(last + 1);
  std::string_view number = pattern.substr(first, last - first + 1);
  size_t dot = number.find('.');
  std::string_view whole = number.substr(0, dot);
  std::string_view frac = dot == std::string_view::npos ? std::string_view() : number.substr(dot + 1);
  int minWhole = 0, minFrac = 0, maxFrac = 0;
  for (char c : whole) minWhole += c == '0';
  for (char c : frac) {
    // A '0' also forces the places before it, so "0.#0" shows at least two, while "0.0#" shows one
    // or two.
    if (c == '0') minFrac = ++maxFrac;
    if (c == '#') ++maxFrac;
  }
  bool grouped = whole.find(',') != std::string_view::npos;
  Round(d, maxFrac);
  std::string digits = IntegerDigits(d);
  if (static_cast<int>(digits.size()) < minWhole) digits.insert(0, static_cast<size_t>(minWhole) - digits.size(), '0');
  std::string body = grouped ? Group(digits) : digits;
  std::string fraction = FractionDigits(d, maxFrac);
  while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) body += "." + fraction;
  // Reached when zero meets a pattern without '0', such as "#".
  if (body.empty()) body = "0";
  return std::string(prefix) + Signed(d, body) + std::string(suffix);
}

// The shortest text that reads back as the same value; exponent form for
// very large and very small values.
std::string Shortest(double v, bool single) {
  // These have no digits or exponent to parse below.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  // The cast matters: 0.1f prints as 0.1, not as the longer digits of its double value.
  auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                  : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
  size_t e = s.find('e');
  int exponent = std::stoi(std::string(s.substr(e + 1)));
  Decimal d;
  d.negative = v < 0;
  for (char c : s.substr(0, e))
    if (c >= '0' && c <= '9') d.digits += c;
  d.point = exponent + 1;
  Trim(d);
  if (d.digits.empty()) return "0";
  // Singles switch to exponent form from 1E+07 and doubles from 1E+15; 0.00001 is the smallest
  // power of ten still written out.
  if (exponent >= (single ? 7 : 15) || exponent < -5) {
    std::string mantissa = d.digits.substr(0, 1);
    if (d.digits.size() > 1) mantissa += "." + d.digits.substr(1);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) exp.insert(0, "0");
    return Signed(d, mantissa + "E" + (exponent < 0 ? "-" : "+") + exp);
  }
  std::string whole = IntegerDigits(d);
  // Just enough places for the stored digits: 0.05 needs 1 - (-1) = 2.
  std::string frac = FractionDigits(d, std::max(0, static_cast<int>(d.digits.size()) - d.point));
  return Signed(d, (whole.empty() ? "0" : whole) + (frac.empty() ? "" : "." + frac));
}

[[noreturn]] void Malformed(std::string_view format) {
  throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

}  // namespace

// Text and booleans ignore the format.
std::string FormatArg::ToString(std::string_view format) const {
  if (kind_ == Kind::Text) return std::string(text_);
  if (kind_ == Kind::Boolean) return boolean_ ? "True" : "False";
  bool real = kind_ == Kind::Single || kind_ == Kind::Double;
  if (format.empty()) {
    if (real) return Shortest(real_, kind_ == Kind::Single);
    return kind_ == Kind::Integer ? std::to_string(integer_) : std::to_string(unsigned_);
  }
  // Setting this bit lower-cases an ASCII letter, so N and n match.
  char letter = static_cast<char>(format[0] | 0x20);
  std::string_view precisionText = format.substr(1);
  bool standard = (letter == 'n' || letter == 'f' || letter == 'd') &&
                  precisionText.find_first_not_of("0123456789") == std::string_view::npos && precisionText.size() <= 2;
  // Patterns see the value at 7 or 15 significant digits, letter formats see it exactly. The
  // double 2.675 is stored slightly low, so "0.00" gives 2.68 but "f2" gives 2.67.
  if (!standard) return Pattern(FromArg(kind_, integer_, unsigned_, real_, false), format);
  int precision = precisionText.empty() ? -1 : std::stoi(std::string(precisionText));
  Decimal exact = FromArg(kind_, integer_, unsigned_, real_, true);
  if (letter == 'd') {
    if (real) Malformed(format);  // integers only
    std::string digits = IntegerDigits(exact);
    if (digits.empty()) digits = "0";
    // Precision is a minimum digit count that excludes the sign: -5 under "d3" gives -005.
    if (precision > static_cast<int>(digits.size())) digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
    return Signed(exact, digits);
  }
  return Standard(exact, precision < 0 ? 2 : precision, letter == 'n');
}

std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        ++i;
        continue;
      }
      Malformed(format);
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // The first closing brace ends the item, so a spec cannot contain one.
    size_t close = format.find('}', i);
    if (close == std::string_view::npos) Malformed(format);
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::string_view spec;
    // The colon is split off first so that a comma in a spec such as "#,##0" is not read as a
    // width.
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
      spec = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    int width = 0;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
      std::string_view w = item.substr(comma + 1);
      auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
      // The whole width must parse; spaces or a plus sign are rejected.
      if (ec != std::errc() || p != w.data() + w.size()) Malformed(format);
      item = item.substr(0, comma);
    }
    size_t index = 0;
    auto [p, ec] = std::from_chars(item.data(), item.data() + item.size(), index);
    if (item.empty() || ec != std::errc() || p != item.data() + item.size()) Malformed(format);
    if (index >= args.size())
      throw std::invalid_argument("Index (zero based) must be greater than or equal to zero and less than the size "
                                  "of the argument list: \"" + std::string(format) + "\"");
    std::string text = (args.begin() + index)->ToString(spec);
    size_t pad = static_cast<size_t>(std::abs(width));
    // Width is a minimum, and longer text is not cut. Positive widths align right, negative ones
    // left.
    if (text.size() < pad) {
      if (width > 0)
        text.insert(0, pad - text.size(), ' ');
      else
        text.append(pad - text.size(), ' ');
    }
    out += text;
    // The loop's own increment then steps past the brace.
    i = close;
  }
  return out;
}

}  // namespace PFramework::Runtime
