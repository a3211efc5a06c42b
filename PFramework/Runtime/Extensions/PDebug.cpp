#include "PFramework/Runtime/Extensions/PDebug.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderSystem.h"

namespace PFramework::Runtime {

namespace {
std::vector<DebugLine>& LineStore() {
  static std::vector<DebugLine> lines;
  return lines;
}

int Channel(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// Above the interface (drawn at 100), so a line is never hidden by a panel.
constexpr int kOverlayOrder = 150;
constexpr float kLineThickness = 2.0f;

// The lines' own clocks: real seconds and frames finished. They run on from
// one run of the loop to the next, so a reset of the engine's clocks cannot
// keep an old line on screen.
struct LineClock {
  float seconds = 0.0f;
  int framesEnded = 0;
};
LineClock& Clock() {
  static LineClock clock;
  return clock;
}

void PruneLines() {
  LineClock& clock = Clock();
  clock.seconds += Engine::Time::unscaledDeltaTime();
  std::erase_if(LineStore(), [&clock](const DebugLine& l) {
    return l.until < 0.0f ? l.frame < clock.framesEnded : l.until < clock.seconds;
  });
}

void EndFrame() { ++Clock().framesEnded; }

void DrawLines(Engine::DrawList& list) {
  const auto& lines = LineStore();
  if (lines.empty()) return;
  const Engine::Camera* camera = Engine::Camera::main();
  if (!camera) return;
  const Engine::Affine2D toPixels = camera->WorldToPixels();
  for (const DebugLine& l : lines)
    list.AddLine(toPixels.Apply({l.start.x, l.start.y}), toPixels.Apply({l.end.x, l.end.y}), l.color, kLineThickness);
}
}  // namespace

std::string PDebug::Colored(std::string_view text, const Engine::Color& color) {
  static const char* hex = "0123456789ABCDEF";
  std::string tag = "<color=#";
  for (float c : {color.r, color.g, color.b}) {
    int v = Channel(c);
    tag += hex[v >> 4];
    tag += hex[v & 0xF];
  }
  return tag + ">" + std::string(text) + "</color>";
}

void PDebug::DrawLine(Engine::Vector3 start, Engine::Vector3 end, const Engine::Color& color, float duration) {
  // Without a duration, a line shows in the frame it was drawn in (or the next, drawn between frames).
  const LineClock& clock = Clock();
  LineStore().push_back({start, end, color, duration > 0.0f ? clock.seconds + duration : -1.0f, clock.framesEnded});
}

void PDebug::DrawRay(const Ray& ray, const Engine::Color& color, float duration) {
  DrawLine(ray.origin, ray.origin + ray.direction, color, duration);
}

void PDebug::DrawCircle(Engine::Vector3 center, float radius, float angleStep) {
  if (angleStep <= 0.0f) return;  // would never close
  const Engine::Vector3 start{center.x + radius, center.y, center.z};
  Engine::Vector3 previous = start;
  for (float angle = angleStep; angle < 360.0f; angle += angleStep) {
    float rad = angle * 3.14159265358979f / 180.0f;
    Engine::Vector3 next{center.x + radius * std::cos(rad), center.y + radius * std::sin(rad), center.z};
    DrawLine(previous, next, Engine::Color::white());
    previous = next;
  }
  DrawLine(previous, start, Engine::Color::white());
}

const std::vector<DebugLine>& PDebug::Lines() { return LineStore(); }

void PDebug::Install() {
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::FrameStart, &PruneLines);
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::FrameStart, 0, &PruneLines);
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::EndOfFrame, &EndFrame);
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::EndOfFrame, 0, &EndFrame);
  Engine::RenderSystem::RemoveOverlay(&DrawLines);
  Engine::RenderSystem::AddOverlay(kOverlayOrder, &DrawLines);
}

}  // namespace PFramework::Runtime
