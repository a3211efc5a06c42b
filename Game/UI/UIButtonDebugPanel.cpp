#include "Game/UI/UIButtonDebugPanel.h"

#include "Engine/Core/Debug.h"

namespace Game {

void UIButtonDebugPanel::Button_OnClick() {
  if (++_touchTime < kTapsToOpen) return;
  if (!s_initialized) {
    s_initialized = true;
    ++s_initializeCount;
    if (s_service.initialize) s_service.initialize();
  }
  ShowPanel();
}

// Without a panel (a test of the button alone) the request is logged, so a
// tester sees that the taps arrived.
void UIButtonDebugPanel::ShowPanel() {
  ++s_showCount;
  if (s_service.show) s_service.show();
  else Engine::Debug::Log("Debug panel requested; this build has no in-app panel");
}

}  // namespace Game
