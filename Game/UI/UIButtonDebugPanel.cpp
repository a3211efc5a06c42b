#include "Game/UI/UIButtonDebugPanel.h"

#include "Engine/Core/Debug.h"

namespace Game {

void UIButtonDebugPanel::Button_OnClick() {
  if (++_touchTime < kTapsToOpen) return;
  if (!s_initialized) {
    s_initialized = true;
    ++s_initializeCount;
  }
  ShowPanel();
}

// The in-app panel (with its entry-code check) is not part of this build yet:
// the request is logged so a tester sees that the taps arrived.
void UIButtonDebugPanel::ShowPanel() {
  ++s_showCount;
  Engine::Debug::Log("Debug panel requested; this build has no in-app panel");
}

}  // namespace Game
