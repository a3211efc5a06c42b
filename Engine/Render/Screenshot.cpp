/*
 * Holds a single screenshot request and fulfils it from the render system's call after a drawn
 * frame.
 */
#include "Engine/Render/Screenshot.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/RenderDevice.h"

namespace Engine {
namespace {

struct Request {
  std::filesystem::path file;
  float at = 0;
  bool pending = false;
  bool written = false;
  std::string error;
};

Request& R() {
  static Request r;
  return r;
}

}  // namespace

void Screenshot::Request(std::filesystem::path file, float atSeconds) {
  // Replaces any earlier request, along with its result and error.
  R() = {std::move(file), atSeconds, true, false, ""};
}

bool Screenshot::pending() { return R().pending; }
bool Screenshot::written() { return R().written; }
const std::string& Screenshot::error() { return R().error; }

// A request for 2.0 s is met by a frame at 1.9996 s, as the slack brings that to 2.0001.
void Screenshot::OnFrameDrawn(RenderDevice& device) {
  auto& r = R();
  // Half a millisecond of slack: frame times are sums of float steps.
  if (!r.pending || Time::unscaledTime() + 0.0005f < r.at) return;
  // Cleared before the capture, so a failed one is reported once and not tried again on every
  // later frame.
  r.pending = false;
  r.written = Capture(device, r.file, r.error);
  if (r.written)
    Debug::Log("screenshot: wrote " + r.file.string() + " at " + std::to_string(Time::unscaledTime()) + " s");
  else
    Debug::LogError("screenshot: " + r.error);
}

bool Screenshot::Capture(RenderDevice& device, const std::filesystem::path& file, std::string& error) {
  if (!device.drawsPixels()) {
    error = "nothing is drawn on this device";
    return false;
  }
  Image frame = device.ReadPixels();
  // The frame is opaque however the last draw left the target's alpha.
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) frame.at(x, y).a = 255;
  return frame.WritePng(file, error);
}

}  // namespace Engine
