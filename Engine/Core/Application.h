#pragma once
// The app's identity and its pause, focus and quit notifications.
#include <string>

namespace Engine {

class Application {
 public:
  static int targetFrameRate() { return s_targetFrameRate; }
  static void set_targetFrameRate(int fps) { s_targetFrameRate = fps; }
  static const std::string& identifier() { return s_identifier; }
  static const std::string& version() { return s_version; }
  static const std::string& productName() { return s_productName; }
  static bool isFocused() { return s_focused; }
  static bool isPaused() { return s_paused; }
  static bool isQuitting() { return s_quitting; }
  static bool quitRequested() { return s_quitRequested; }
  static bool isHeadless() { return s_headless; }

  // Asks the host to stop after this frame; the quit notification goes out first.
  static void Quit() { s_quitRequested = true; }

  // Hosts report what the platform tells them; behaviours hear it as callbacks.
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

  // Back to a fresh process's state (hosts call it when they start).
  static void ResetState() {
    s_quitting = s_quitRequested = s_paused = false;
    s_focused = true;
  }

  static void Configure(std::string identifier, std::string version, std::string productName, bool headless) {
    s_identifier = std::move(identifier);
    s_version = std::move(version);
    s_productName = std::move(productName);
    s_headless = headless;
  }

 private:
  static inline int s_targetFrameRate = -1;
  static inline std::string s_identifier = "com.flipride.game";
  static inline std::string s_version = "1.1";  // 1.N: the form the event log numbers builds by
  static inline std::string s_productName = "flipride";
  static inline bool s_focused = true;
  static inline bool s_paused = false;
  static inline bool s_quitting = false;
  static inline bool s_quitRequested = false;
  static inline bool s_headless = false;
};

}  // namespace Engine
