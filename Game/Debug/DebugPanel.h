#pragma once
// The testers' in-app debug panel, drawn with Dear ImGui above the game. It
// is reached only by the ten taps of UIButtonDebugPanel and then its entry
// code (DebugPanelCode); once in, it shows the frame time and the physics
// step cost, the scene tree with every component's fields (editable live),
// the player data (editable, saved), the remote configuration in force with
// each value's source, the advert state, the event-log queue and session,
// the time scale, and writes bug reports (BugReport).
//
// Nothing of it runs before the taps: it is set up on the first request,
// and while closed it draws nothing, measures nothing and takes no input.
#include <optional>
#include <string>
#include <string_view>

#include "Game/Debug/BugReport.h"

namespace Game {

class DebugPanel {
 public:
  // Becomes the service behind UIButtonDebugPanel.
  static void Install();
  // The first request of the process: the log tail starts here.
  static void Initialize();
  // Opens the panel: the entry-code field until the code is given, the
  // panels afterwards. Starts ImGui on the current renderer the first time.
  static void Show();
  static void Hide();
  static bool Shown();
  static bool Unlocked();

  // Checks a typed code against the setting; only "accepted" or "refused"
  // reaches the log.
  static bool Enter(std::string_view code);
  // The ride so far (RideRecorder) as a bug report in the data folder; null
  // with the reason when there is no ride or a file cannot be written.
  static std::optional<BugReport::Written> WriteBugReport(std::string& error);
  // Forgets everything (tests): shut, locked, no log tail.
  static void Reset();
};

}  // namespace Game
