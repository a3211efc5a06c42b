/*
 * Fills the static metrics from the engine's screen size and SDL's dpi readings, starting from 96
 * dpi.
 */
#include "VantorSdk/Utils/DisplayMetrics.h"

#include <SDL.h>

#include <cmath>

#include "Engine/Render/Screen.h"

namespace Vantor {

namespace {

constexpr float kDesktopDpi = 96.0f;  // what a display that reports nothing is taken to have
constexpr float kBaselineDpi = 160.0f;

}  // namespace

void DisplayMetrics::Init() {
  WidthPixels = Engine::Screen::width();
  HeightPixels = Engine::Screen::height();
  float diagonal = kDesktopDpi, horizontal = kDesktopDpi, vertical = kDesktopDpi;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumVideoDisplays() > 0) {
    float d = 0.0f, h = 0.0f, v = 0.0f;
    // The three readings are accepted together or not at all, so real and assumed values never
    // mix.
    if (SDL_GetDisplayDPI(0, &d, &h, &v) == 0 && d > 0.0f && h > 0.0f && v > 0.0f) {
      diagonal = d;
      horizontal = h;
      vertical = v;
    }
  }
  XDPI = horizontal;
  YDPI = vertical;
  DPI = (XDPI + YDPI) / 2.0f;
  // Rounding precedes the division: 143.6 becomes 144, giving a Density of 0.9.
  DensityDPI = static_cast<int>(std::lround(diagonal));
  Density = static_cast<float>(DensityDPI) / kBaselineDpi;
  ScaledDensity = Density;
}

}  // namespace Vantor
