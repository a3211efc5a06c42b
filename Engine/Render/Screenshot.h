#pragma once
// Writes the frame drawn at a given time since start to a PNG, in a window or
// headless (where the host draws into a software surface). The time is real
// time, so a paused game (a popup, an advert) still gets its picture.
#include <filesystem>
#include <string>

namespace Engine {

class RenderDevice;

class Screenshot {
 public:
  // The first frame whose game time reaches `atSeconds` is written to `file`.
  static void Request(std::filesystem::path file, float atSeconds);
  static bool pending();
  // Whether the last request was written, and the error when it failed.
  static bool written();
  static const std::string& error();
  // Called by the render system after each frame is drawn.
  static void OnFrameDrawn(RenderDevice& device);
  // Writes the device's current frame now.
  static bool Capture(RenderDevice& device, const std::filesystem::path& file, std::string& error);
};

}  // namespace Engine
