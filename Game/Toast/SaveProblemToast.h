#pragma once
// Tells the player, once per session, that progress cannot be saved and why
// (a full disk, a data folder that cannot be written): a toast at the first
// frame with a popup root after a save failed, or at once when the data folder
// was found unusable at start. Headless runs say it in their exit status.
#include <string>

namespace Game {

class SaveProblemToast {
 public:
  SaveProblemToast() = delete;

  // Starts watching the saves; `startupProblem` is a reason known before the
  // first save (empty: none).
  static void Install(std::string startupProblem = {});

  // The toast's text for a problem's full message ("cannot create F: No space
  // left on device" reads "Cannot save progress: No space left on device").
  static std::string TextFor(const std::string& problem);
};

}  // namespace Game
