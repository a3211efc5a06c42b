/*
 * Turns argv into stored values through a table of options. Each factory builds an Option whose
 * read closure checks the text and either writes the caller's variable and returns an empty
 * string, or returns a phrase saying what was expected. Parse matches arguments to entries, calls
 * read and puts the option's name in front of that phrase. The closures hold references to the
 * output variables, so those must outlive the table. Values are stored as they are read: an error
 * later in the line leaves earlier ones changed.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace CommandLine {
namespace {

std::string Shown(std::string_view text) { return text.empty() ? "nothing" : std::string(text); }

// from_chars skips no leading spaces and takes no '+'. It stops at the first character that does
// not fit, so the test against end is what refuses "12abc"; out already holds 12 by then, so rely
// on it only when this returns true.
template <class T>
bool ReadWhole(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// Whole values avoid %g, which would print 10000000 as "1e+07"; a fraction such as 0.02 goes
// through %g and stays short.
std::string FormatSeconds(float v) {
  char buffer[32];
  const double d = v;
  std::snprintf(buffer, sizeof buffer, d == std::floor(d) ? "%.0f" : "%g", d);
  return buffer;
}

template <class Store>
Option WholeInto(std::string name, std::string value, std::string help, int lo, int hi, Store store) {
  auto read = [lo, hi, store](std::string_view text) -> std::string {
    // Parsed wider than int, so 3000000000 reaches the range check instead of overflowing; the
    // cast below then loses nothing, since both bounds are ints.
    long long v = 0;
    if (!ReadWhole(text, v) || v < lo || v > hi)
      return "a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) + ", got " + Shown(text);
    store(static_cast<int>(v));
    return {};
  };
  return {std::move(name), std::move(value), std::move(help), read};
}

template <class Store>
Option SecondsInto(std::string name, std::string value, std::string help, float lo, float hi, Store store) {
  auto read = [lo, hi, store](std::string_view text) -> std::string {
    float v = 0.0f;
    // from_chars accepts "nan" and "inf" for a float, and NaN is neither below lo nor above hi, so
    // the bounds alone would let it through.
    if (!ReadWhole(text, v) || !std::isfinite(v) || v < lo || v > hi)
      return "a number of seconds from " + FormatSeconds(lo) + " to " + FormatSeconds(hi) + ", got " + Shown(text);
    store(v);
    return {};
  };
  return {std::move(name), std::move(value), std::move(help), read};
}

}  // namespace

Option Flag(std::string name, std::string help, bool& out) {
  // The empty value string marks the entry as a flag: Parse then takes no argument for it, and
  // Help prints the name alone.
  return {std::move(name), "", std::move(help), [&out](std::string_view) {
            out = true;
            return std::string();
          }};
}

Option Whole(std::string name, std::string value, std::string help, int& out, int lo, int hi) {
  return WholeInto(std::move(name), std::move(value), std::move(help), lo, hi, [&out](int v) { out = v; });
}

Option Whole(std::string name, std::string value, std::string help, std::optional<int>& out, int lo, int hi) {
  return WholeInto(std::move(name), std::move(value), std::move(help), lo, hi, [&out](int v) { out = v; });
}

Option Whole(std::string name, std::string value, std::string help, uint64_t& out) {
  return {std::move(name), std::move(value), std::move(help), [&out](std::string_view text) -> std::string {
            // from_chars takes no sign for an unsigned number: "-1" is refused, not wrapped.
            if (!ReadWhole(text, out))
              return "a whole number from 0 to " + std::to_string(std::numeric_limits<uint64_t>::max()) + ", got " +
                     Shown(text);
            return {};
          }};
}

Option Seconds(std::string name, std::string value, std::string help, float& out, float lo, float hi) {
  return SecondsInto(std::move(name), std::move(value), std::move(help), lo, hi, [&out](float v) { out = v; });
}

Option Seconds(std::string name, std::string value, std::string help, std::optional<float>& out, float lo, float hi) {
  return SecondsInto(std::move(name), std::move(value), std::move(help), lo, hi, [&out](float v) { out = v; });
}

Option Text(std::string name, std::string value, std::string help, std::string& out) {
  return {std::move(name), std::move(value), std::move(help), [&out](std::string_view text) -> std::string {
            if (text.empty()) return "a name, got nothing";
            out = text;
            return {};
          }};
}

Option Path(std::string name, std::string value, std::string help, std::filesystem::path& out,
            std::optional<Must> must) {
  return {std::move(name), std::move(value), std::move(help), [&out, must](std::string_view text) -> std::string {
            if (text.empty()) return "a path, got nothing";
            std::error_code ec;
            const std::filesystem::path p(text);
            // The error_code overload reports a missing path through the status instead of
            // throwing. An empty must compares unequal to every Must value, so without one the
            // path is stored whatever the status says.
            const auto status = std::filesystem::status(p, ec);
            if (must && !std::filesystem::exists(status)) return "an existing path, got " + std::string(text);
            if (must == Must::BeAFile && !std::filesystem::is_regular_file(status))
              return "a file, got " + std::string(text) + ", which is not a regular file";
            if (must == Must::BeAFolder && !std::filesystem::is_directory(status))
              return "a folder, got " + std::string(text) + ", which is not one";
            out = p;
            return {};
          }};
}

bool Result::Given(std::string_view name) const {
  for (const std::string& g : given)
    if (g == name) return true;
  return false;
}

Result Parse(const std::vector<Option>& table, int argc, const char* const* argv) {
  Result r;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      // Reading goes on after --help, so the result can carry both help and an error; the caller
      // decides which counts.
      r.help = true;
      continue;
    }
    std::string_view name = arg, value;
    // Only the first '=' splits, so "--record=a=b" gives the value "a=b".
    const bool inlineValue = arg.rfind("--", 0) == 0 && arg.find('=') != std::string_view::npos;
    if (inlineValue) {
      name = arg.substr(0, arg.find('='));
      value = arg.substr(arg.find('=') + 1);
    }
    const Option* option = nullptr;
    for (const Option& o : table)
      if (o.name == name) option = &o;
    if (!option) {
      // rfind at position 0 is a prefix test. "--foo=3" is reported as --foo, without its value.
      r.error = arg.rfind("-", 0) == 0 ? "unknown option " + std::string(name)
                                        : "unexpected argument '" + std::string(arg) + "'";
      return r;
    }
    // Checked before read runs, so a repeated option cannot overwrite the value stored first.
    if (r.Given(option->name)) {
      r.error = option->name + " is given twice";
      return r;
    }
    if (option->value.empty()) {
      if (inlineValue) {
        r.error = option->name + " takes no value";
        return r;
      }
    } else if (!inlineValue) {
      if (i + 1 >= argc) {
        r.error = option->name + " needs a value (" + option->value + ")";
        return r;
      }
      // The next argument is taken as it stands, even when it starts with a dash: "--at -1" hands
      // "-1" to read, which refuses it by range. Advancing i keeps the loop from reading it again
      // as an option.
      value = argv[++i];
    }
    if (std::string expected = option->read(value); !expected.empty()) {
      r.error = option->name + ": expected " + expected;
      return r;
    }
    r.given.push_back(option->name);
  }
  return r;
}

std::string Help(std::string_view program, std::string_view summary, const std::vector<Option>& table,
                 std::string_view footer) {
  std::string text = std::string(summary) + "\n\nUsage: " + std::string(program) + " [OPTIONS]\n\nOptions:\n";
  size_t width = 0;
  // The extra 1 is the space between name and value: "--frames N" counts as 10. In a column of
  // width 20 it is then padded with 12 spaces, two of them the gap before the help.
  for (const Option& o : table) width = std::max(width, o.name.size() + (o.value.empty() ? 0 : o.value.size() + 1));
  auto line = [&](const std::string& left, const std::string& help) {
    text += "  " + left + std::string(width + 2 - left.size(), ' ') + help + "\n";
  };
  line("--help", "Print this help and exit");
  for (const Option& o : table) line(o.name + (o.value.empty() ? "" : " " + o.value), o.help);
  text += "\n" + std::string(footer);
  return text;
}

}  // namespace CommandLine
