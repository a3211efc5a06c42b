#pragma once
// The hidden way into the in-app debug panel: the tenth tap and every one
// after it show the panel; the panel is set up only once per process.
#include <cstdint>
#include <functional>

#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonDebugPanel : public PFramework::Runtime::UIButtonBase {
 public:
  static constexpr int32_t kTapsToOpen = 10;

  // The in-app panel behind the taps: set up once, then shown on each
  // request (it asks for its entry code itself). The game sets it at start.
  struct Service {
    std::function<void()> initialize;
    std::function<void()> show;
  };
  static void SetService(Service service) { s_service = std::move(service); }

  static bool Initialized() { return s_initialized; }
  // How many times the panel has been set up in this process (0 or 1).
  static int InitializeCount() { return s_initializeCount; }
  // How many times the panel has been asked to show.
  static int ShowCount() { return s_showCount; }

 protected:
  void Button_OnClick() override;

 private:
  static void ShowPanel();

  static inline Service s_service;
  static inline bool s_initialized = false;
  static inline int s_initializeCount = 0;
  static inline int s_showCount = 0;
  int32_t _touchTime = 0;
};

}  // namespace Game
