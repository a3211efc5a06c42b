#pragma once
// The size of what is drawn into, in pixels: the window's drawable area, or the
// headless frame. Hosts set it; cameras and the UI read it.
namespace Engine {

class Screen {
 public:
  static int width() { return s_width; }
  static int height() { return s_height; }
  static bool fullScreen() { return s_fullScreen; }
  static void SetSize(int width, int height) {
    s_width = width > 0 ? width : 1;
    s_height = height > 0 ? height : 1;
  }
  static void SetFullScreen(bool full) { s_fullScreen = full; }
  // Asks the host for full screen or a window (a settings switch); without a
  // host that can, only the state changes.
  static void RequestFullScreen(bool full) {
    if (s_fullScreenHandler) s_fullScreenHandler(full);
    else s_fullScreen = full;
  }
  static void SetFullScreenHandler(void (*handler)(bool)) { s_fullScreenHandler = handler; }

 private:
  static inline int s_width = 1280;
  static inline int s_height = 720;
  static inline bool s_fullScreen = false;
  static inline void (*s_fullScreenHandler)(bool) = nullptr;
};

}  // namespace Engine
