#pragma once
// A small command-line reader driven by a table: each option is one entry
// (its name, the value it takes, its help, and where the value goes), checked
// as it is read. Every error names the option and what it expected:
//   "--frames: expected a whole number from 1 to 2147483647, got abc".
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CommandLine {

struct Option {
  std::string name;   // "--frames"
  std::string value;  // what it takes, for the help ("N"); empty for a flag
  std::string help;
  // Reads the value (a flag gets an empty one); returns what was expected
  // when the value does not fit, else an empty string.
  std::function<std::string(std::string_view)> read;
};

Option Flag(std::string name, std::string help, bool& out);
Option Whole(std::string name, std::string value, std::string help, int& out, int lo,
             int hi = std::numeric_limits<int>::max());
Option Whole(std::string name, std::string value, std::string help, std::optional<int>& out, int lo,
             int hi = std::numeric_limits<int>::max());
Option Whole(std::string name, std::string value, std::string help, uint64_t& out);
Option Seconds(std::string name, std::string value, std::string help, float& out, float lo, float hi);
Option Seconds(std::string name, std::string value, std::string help, std::optional<float>& out, float lo, float hi);
Option Text(std::string name, std::string value, std::string help, std::string& out);
enum class Must { Exist, BeAFile, BeAFolder };
Option Path(std::string name, std::string value, std::string help, std::filesystem::path& out,
            std::optional<Must> must = std::nullopt);

struct Result {
  std::vector<std::string> given;  // the options named on the line, in order
  bool help = false;               // --help or -h was given
  std::string error;               // empty when the line was read
  bool Given(std::string_view name) const;
};

// Reads argv[1..] against the table: "--name value", "--name=value" and flags.
Result Parse(const std::vector<Option>& table, int argc, const char* const* argv);
// The --help text: usage, one line per option, then `footer`.
std::string Help(std::string_view program, std::string_view summary, const std::vector<Option>& table,
                 std::string_view footer);

}  // namespace CommandLine
