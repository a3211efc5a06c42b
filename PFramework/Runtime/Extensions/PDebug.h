#pragma once
// Log wrappers over the engine's debug log: colour tags, composite formatting
// and a type-name prefix, plus debug lines for the scene view.
//
//   PDebug::Log("loaded {0} levels", count);
//   PDebug::Log<MotoEngine>("torque {0:0.00}", torque);   // "[Game.MotoEngine]:torque 1.50"
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Vector3.h"
#include "PFramework/Runtime/Extensions/TypeName.h"
#include "PFramework/Runtime/Text/Format.h"

namespace PFramework::Runtime {

template <class... A>
concept FormatArgs = (std::constructible_from<FormatArg, const A&> && ...);

struct Ray {
  Engine::Vector3 origin;
  Engine::Vector3 direction;
};

// A line shown for a while; the renderer's debug overlay draws the live ones
// through the main camera, above the interface.
struct DebugLine {
  Engine::Vector3 start;
  Engine::Vector3 end;
  Engine::Color color;
  float until = -1.0f;  // real seconds on the lines' clock it shows until; below 0: one frame
  int frame = 0;        // frames finished when it was drawn
};

class PDebug {
 public:
  PDebug() = delete;

  static void Log(std::string_view message) { Engine::Debug::Log(message); }
  static void Log(std::string_view message, const Engine::Color& color) { Engine::Debug::Log(Colored(message, color)); }
  template <class... A>
    requires FormatArgs<A...>
  static void Log(std::string_view format, const A&... args) {
    Engine::Debug::Log(Format(format, args...));
  }
  template <class... A>
    requires FormatArgs<A...>
  static void Log(std::string_view format, const Engine::Color& color, const A&... args) {
    Engine::Debug::Log(Format(Colored(format, color), args...));
  }
  // "[Namespace.Type]:" directly followed by the formatted message.
  template <class T, class... A>
    requires(!std::constructible_from<FormatArg, const T&>) && FormatArgs<A...>
  static void Log(std::string_view format, const A&... args) {
    Engine::Debug::Log(Format("[{0}]:", FullTypeName<T>()) + Format(format, args...));
  }

  template <class... A>
    requires FormatArgs<A...>
  static void LogWarning(std::string_view format, const A&... args) {
    Engine::Debug::LogWarning(Format(format, args...));
  }
  template <class... A>
    requires FormatArgs<A...>
  static void LogError(std::string_view format, const A&... args) {
    Engine::Debug::LogError(Format(format, args...));
  }

  // A formatted error when the condition is true / false; nothing else.
  template <class... A>
    requires FormatArgs<A...>
  static void AssertIfTrue(bool condition, std::string_view format, const A&... args) {
    if (condition) LogError(format, args...);
  }
  template <class... A>
    requires FormatArgs<A...>
  static void AssertIfFalse(bool condition, std::string_view format, const A&... args) {
    if (!condition) LogError(format, args...);
  }

  static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, const Engine::Color& color, float duration = 0.0f);
  static void DrawRay(const Ray& ray, const Engine::Color& color, float duration = 0.0f);
  // A closed polygon in the x-y plane, a vertex every `angleStep` degrees.
  static void DrawCircle(Engine::Vector3 center, float radius, float angleStep = 10.0f);

  // The lines showing this frame. Each frame starts by dropping the ones
  // whose time is up, so nothing piles up, with or without a window.
  static const std::vector<DebugLine>& Lines();
  // Joins the player loop (pruning) and the render overlays (drawing); once.
  static void Install();

  // "<color=#RRGGBB>text</color>".
  static std::string Colored(std::string_view text, const Engine::Color& color);
};

}  // namespace PFramework::Runtime
