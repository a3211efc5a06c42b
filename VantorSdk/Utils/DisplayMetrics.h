#pragma once
// The desktop's display metrics, in the terms phone code expects: size in
// pixels, dots per inch and the density relative to 160 dpi. Read from SDL
// for the display the window is on; without a window (headless) the frame's
// size at 96 dpi.
namespace Vantor {

class DisplayMetrics {
 public:
  DisplayMetrics() = delete;

  // Reads the current values; call again after the window moves or resizes.
  static void Init();

  static inline int WidthPixels = 0;
  static inline int HeightPixels = 0;
  static inline float XDPI = 0.0f;
  static inline float YDPI = 0.0f;
  static inline float DPI = 0.0f;            // (XDPI + YDPI) / 2
  static inline int DensityDPI = 0;          // the diagonal dpi, rounded
  static inline float Density = 0.0f;        // DensityDPI / 160
  static inline float ScaledDensity = 0.0f;  // the same: the desktop has no separate text scale
};

}  // namespace Vantor
