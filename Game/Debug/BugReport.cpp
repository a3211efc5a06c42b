/*
 * Saves a ride as two files in a folder of its own: a replay that can be run again and a text that
 * describes it. Write chooses the folder name, stores the replay, then stores the report that Text
 * builds. Text touches no files, so it can be used separately.
 */
#include "Game/Debug/BugReport.h"

#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <span>
#include <system_error>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/DurableFile.h"

namespace Game {

namespace {

constexpr const char* kFolder = "bug-reports";

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills the caller's struct rather than a shared static one.
  gmtime_r(&now, &utc);
  // Eight digits, a dash and six digits take 15 characters plus the terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// A view, not a copy, so the string must outlive it. The temporaries passed in Write do, because
// they last until the whole call has finished.
std::span<const uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::string BugReport::Text(const Replay& ride, std::string_view logTail) {
  // Sixteen hex digits and the terminator; leading zeros keep the width fixed.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016" PRIx64, ride.hash);
  std::string out;
  out += "build " + Engine::Application::productName() + " " + Engine::Application::version() + "\n";
  out += std::string(ride.challenge ? "challenge " : "") + "level index " + std::to_string(ride.level) +
         " (shown as " + std::to_string(ride.level + 1) + "), from checkpoint " + std::to_string(ride.checkpoint) + "\n";
  // At a fixed step of 0.02 s, 500 steps are printed as 10.00 s.
  const double seconds = static_cast<double>(ride.StepCount()) * Engine::Time::fixedDeltaTime();
  char ridden[64];
  std::snprintf(ridden, sizeof ridden, "%.2f", seconds);
  out += "ridden " + std::to_string(ride.StepCount()) + " physics steps (" + ridden + " s), " +
         std::string(ToString(ride.outcome)) + (ride.outcome == RideOutcome::Timeout ? " (the report stopped it)" : "") +
         ", state " + hash + "\n";
  out += "replay: flipride --headless --replay ride.replay\n";
  out += "\nlog:\n";
  out += logTail;
  return out;
}

std::optional<BugReport::Written> BugReport::Write(const Replay& ride, std::string_view logTail, std::string& error) {
  const std::filesystem::path root = Engine::DataFolder::Path() / kFolder;
  const std::string stamp = UtcStamp();
  std::filesystem::path folder = root / stamp;
  std::error_code ec;
  // Reports made within the same second get the stamp, then the stamp with -2, -3 and so on. If
  // the check itself fails, it counts as not existing and the loop ends.
  for (int n = 2; std::filesystem::exists(folder, ec); ++n) folder = root / (stamp + "-" + std::to_string(n));
  Written w{folder, folder / "ride.replay", folder / "report.txt"};
  try {
    Engine::DurableFile::Write(w.replay, Bytes(ride.Serialize()), nullptr);
    Engine::DurableFile::Write(w.report, Bytes(Text(ride, logTail)), nullptr);
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  return w;
}

}  // namespace Game
