#include "PFramework/Runtime/Extensions/PDebug.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"

namespace PFramework::Runtime {

namespace {
std::vector<DebugLine>& LineStore() {
  static std::vector<DebugLine> lines;
  return lines;
}

int Channel(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }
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
  // A line without a duration shows until the next frame's time.
  float until = Engine::Time::time() + (duration > 0.0f ? duration : Engine::Time::deltaTime());
  LineStore().push_back({start, end, color, until});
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

const std::vector<DebugLine>& PDebug::Lines() {
  auto& lines = LineStore();
  float now = Engine::Time::time();
  lines.erase(std::remove_if(lines.begin(), lines.end(), [now](const DebugLine& l) { return l.until < now; }),
              lines.end());
  return lines;
}

}  // namespace PFramework::Runtime
