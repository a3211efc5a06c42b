/*
 * Keeps a ride's button states as runs of equal steps and turns them into a small text file and
 * back. Append and Parse both grow the runs, their end positions and the step total together, and
 * the lookup in At needs those ends strictly increasing. Load reads a file of limited size and
 * hands its text to Parse, which throws at the first fault it meets. Save writes the text that
 * Serialize builds.
 */
#include "Game/Replay/Replay.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "Engine/Platform/RegularFile.h"

namespace Game {

namespace {

constexpr const char* kMagic = "flipride-replay";
constexpr int kVersion = 1;
constexpr uint32_t kMaxRun = 0xffffffffu;
// Shipped replays are a few kilobytes; a day of the busiest thumbs stays well inside this.
constexpr size_t kMaxFileBytes = 4u << 20;
constexpr uint64_t kMaxSteps = 50ull * 60 * 60 * 24;  // a day of physics steps: anything longer is not a ride

[[noreturn]] void Fail(int line, const std::string& what) {
  throw std::runtime_error("line " + std::to_string(line) + ": " + what);
}

// std::stoull takes a leading sign and wraps negative numbers, so signs are refused first. A
// failed or overflowing conversion sets `used` to 0, which cannot equal the length of a non-empty
// text. Trailing junk ends in the same error: "12a" uses 2 characters of 3.
uint64_t ParseUnsigned(const std::string& text, int line, const char* what, int base = 10) {
  if (text.empty() || text[0] == '-' || text[0] == '+') Fail(line, std::string("bad ") + what + " \"" + text + "\"");
  size_t used = 0;
  uint64_t value = 0;
  try {
    value = std::stoull(text, &used, base);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size()) Fail(line, std::string("bad ") + what + " \"" + text + "\"");
  return value;
}

}  // namespace

void Replay::Append(ControlSnapshot snapshot) {
  const uint8_t bits = snapshot.Bits();
  // Snapshots 1, 1, 5 become the runs 1x2 and 5x1 with ends 2 and 3. A run already at kMaxRun is
  // left alone and a new one begins, so its 32-bit count cannot wrap to 0.
  if (!runs_.empty() && runs_.back().bits == bits && runs_.back().steps < kMaxRun) {
    ++runs_.back().steps;
    ++runEnds_.back();
  } else {
    runs_.push_back({bits, 1});
    runEnds_.push_back(steps_ + 1);
  }
  ++steps_;
}

ControlSnapshot Replay::At(uint64_t step) const {
  if (runs_.empty()) return {};
  // Finds the first run whose end lies past `step`. With ends 25 and 325, step 24 falls in run 0
  // and step 25 already in run 1.
  auto it = std::upper_bound(runEnds_.begin(), runEnds_.end(), step);
  if (it == runEnds_.end()) return ControlSnapshot::FromBits(runs_.back().bits);
  return ControlSnapshot::FromBits(runs_[static_cast<size_t>(it - runEnds_.begin())].bits);
}

std::string Replay::Serialize() const {
  std::ostringstream out;
  // Sixteen hex digits and the terminating null. The zero padding matters, because Parse refuses a
  // hash of any other length.
  char hashText[17];
  std::snprintf(hashText, sizeof hashText, "%016" PRIx64, hash);
  out << kMagic << ' ' << kVersion << '\n'
      << "level " << level << '\n'
      << "challenge " << (challenge ? 1 : 0) << '\n'
      << "checkpoint " << checkpoint << '\n'
      << "seed " << seed << '\n'
      << "steps " << steps_ << '\n'
      << "outcome " << ToString(outcome) << '\n'
      << "hash " << hashText << '\n'
      << "controls";
  // Twelve runs a line keeps the file readable in a diff.
  for (size_t i = 0; i < runs_.size(); ++i) {
    // The space after a line break is what marks the line as more controls when Parse reads it.
    // The cast makes the bits print as a number, not a character, and the base is set back to
    // decimal because std::hex stays in force on the stream.
    out << (i % 12 == 0 && i > 0 ? "\n " : " ") << std::hex << static_cast<int>(runs_[i].bits) << 'x' << std::dec
        << runs_[i].steps;
  }
  out << '\n';
  return out.str();
}

Replay Replay::Parse(const std::string& text) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  if (!std::getline(in, line)) Fail(1, "empty file");
  ++lineNo;
  {
    std::istringstream first(line);
    std::string magic;
    int version = 0;
    if (!(first >> magic >> version) || magic != kMagic) Fail(lineNo, "not a replay (no \"flipride-replay\" header)");
    if (version != kVersion) Fail(lineNo, "replay version " + std::to_string(version) + " is not supported");
  }
  Replay replay;
  // Serves two checks: a failed emplace reveals a field given twice, and the loop at the end looks
  // for fields never given. The checkpoint is not in that loop's list, so a file without one
  // parses with checkpoint 0.
  std::map<std::string, std::string> fields;
  bool inControls = false;
  uint64_t declaredSteps = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    // Lines that start with a space go on with the controls.
    const bool continuation = !line.empty() && line[0] == ' ';
    if (!continuation) {
      if (inControls) Fail(lineNo, "\"" + key + "\" after the controls");
      if (key == "controls") {
        inControls = true;
      } else {
        std::string value, extra;
        if (!(words >> value) || (words >> extra)) Fail(lineNo, "\"" + key + "\" needs exactly one value");
        if (!fields.emplace(key, value).second) Fail(lineNo, "\"" + key + "\" given twice");
        if (key == "level") {
          const uint64_t v = ParseUnsigned(value, lineNo, "level");
          if (v > 9999) Fail(lineNo, "level " + value + " is out of range");
          replay.level = static_cast<int>(v);
        } else if (key == "challenge") {
          if (value != "0" && value != "1") Fail(lineNo, "challenge must be 0 or 1");
          replay.challenge = value == "1";
        } else if (key == "checkpoint") {
          const uint64_t v = ParseUnsigned(value, lineNo, "checkpoint");
          if (v > 999) Fail(lineNo, "checkpoint " + value + " is out of range");
          replay.checkpoint = static_cast<int>(v);
        } else if (key == "seed") {
          replay.seed = ParseUnsigned(value, lineNo, "seed");
        } else if (key == "steps") {
          declaredSteps = ParseUnsigned(value, lineNo, "step count");
        } else if (key == "outcome") {
          auto outcome = ParseRideOutcome(value);
          if (!outcome) Fail(lineNo, "unknown outcome \"" + value + "\"");
          replay.outcome = *outcome;
        } else if (key == "hash") {
          if (value.size() != 16) Fail(lineNo, "the hash has 16 hex digits");
          replay.hash = ParseUnsigned(value, lineNo, "hash", 16);
        } else {
          Fail(lineNo, "unknown field \"" + key + "\"");
        }
        continue;
      }
    } else if (!inControls) {
      Fail(lineNo, "an indented line before the controls");
    } else {
      // The first word was taken as the key, but on a continuation line it is already a run, so
      // reading starts again from the beginning of the line. On the "controls" line itself the key
      // stays consumed.
      words.clear();
      words.seekg(0);
    }
    std::string token;
    while (words >> token) {
      const size_t x = token.find('x');
      if (x == std::string::npos || x == 0) Fail(lineNo, "bad run \"" + token + "\" (expected BITSxSTEPS)");
      const uint64_t bits = ParseUnsigned(token.substr(0, x), lineNo, "button bits", 16);
      const uint64_t steps = ParseUnsigned(token.substr(x + 1), lineNo, "run length");
      if (bits > 0xf) Fail(lineNo, "button bits " + token.substr(0, x) + " name no button");
      if (steps == 0 || steps > kMaxRun) Fail(lineNo, "run length " + token.substr(x + 1) + " is out of range");
      // The total so far is at most kMaxSteps (4,320,000) and a run fits in 32 bits, so this
      // 64-bit sum cannot overflow before it is compared.
      if (replay.steps_ + steps > kMaxSteps) Fail(lineNo, "the controls are longer than any ride");
      replay.runs_.push_back({static_cast<uint8_t>(bits), static_cast<uint32_t>(steps)});
      replay.steps_ += steps;
      replay.runEnds_.push_back(replay.steps_);
    }
  }
  for (const char* required : {"level", "challenge", "seed", "steps", "outcome", "hash"})
    if (!fields.count(required)) throw std::runtime_error(std::string("missing field \"") + required + "\"");
  // A "controls" line with no runs after it is accepted, as long as the header says 0 steps.
  if (!inControls) throw std::runtime_error("missing the controls");
  // A file cut off inside the controls can still read as valid runs: 1x300 shortened to 1x30
  // parses without complaint. Only the total against the header shows the loss.
  if (declaredSteps != replay.steps_)
    throw std::runtime_error("the controls hold " + std::to_string(replay.steps_) + " steps, the header says " +
                             std::to_string(declaredSteps) + " (file cut short?)");
  return replay;
}

Replay Replay::Load(const std::filesystem::path& path) {
  Engine::FileRead file = Engine::ReadRegularFile(path, kMaxFileBytes);
  if (!file.ok())
    throw std::runtime_error("cannot open the replay " + path.string() + (file.error.empty() ? "" : ": ") + file.error);
  // Parse knows the line but not the file, so its message is thrown again with the path in front.
  try {
    return Parse(std::string(file.bytes.begin(), file.bytes.end()));
  } catch (const std::runtime_error& e) {
    throw std::runtime_error("replay " + path.string() + ": " + e.what());
  }
}

void Replay::Save(const std::filesystem::path& path) const {
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    file << Serialize();
    // Pushes buffered bytes out now, so that a failed write shows in the stream state tested next.
    // The enclosing block then closes the file before it is renamed.
    file.flush();
    if (!file) throw std::runtime_error("cannot write the replay " + temp.string());
  }
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  if (error) {
    // Passing `error` again keeps remove from throwing, so the exception below is the one the
    // caller sees.
    std::filesystem::remove(temp, error);
    throw std::runtime_error("cannot write the replay " + path.string());
  }
}

}  // namespace Game
