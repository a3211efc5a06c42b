/*
 * Looks for a save problem at the end of each frame and shows it as a toast once. The watch state
 * lives in a function static shared by Install and the hook.
 */
#include "Game/Toast/SaveProblemToast.h"

#include "Engine/Core/PlayerLoop.h"
#include "Game/Toast/UINotificationText.h"
#include "PFramework/Runtime/Data/PDataHelper.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

namespace {

struct Watch {
  bool installed = false;
  bool shown = false;
  std::string startupProblem;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

void EndOfFrame() {
  Watch& watch = TheWatch();
  if (watch.shown) return;
  std::string problem = PFramework::Runtime::PDataHelper::SaveProblem();
  // A failed save takes precedence over the reason known at startup.
  if (problem.empty()) problem = watch.startupProblem;
  // Without a popup root the problem is not marked as shown, so the next frame tries again.
  if (problem.empty() || !PFramework::Runtime::PopupHelper::PopupRoot()) return;
  watch.shown = true;
  UINotificationText::Push(SaveProblemToast::TextFor(problem));
}

}  // namespace

void SaveProblemToast::Install(std::string startupProblem) {
  Watch& watch = TheWatch();
  watch.startupProblem = std::move(startupProblem);
  // A second Install replaces the startup reason but must not add the hook twice.
  if (watch.installed) return;
  watch.installed = true;
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::EndOfFrame, 0, &EndOfFrame);
}

std::string SaveProblemToast::TextFor(const std::string& problem) {
  // The last ": " is used, so "a: b: c" gives "c"; a message without one is kept whole.
  const size_t colon = problem.rfind(": ");
  return "Cannot save progress: " + (colon == std::string::npos ? problem : problem.substr(colon + 2));
}

}  // namespace Game
