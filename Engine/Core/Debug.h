#pragma once
// The engine's log: plain lines to stderr, and to any listener (tests, the
// debug panel) that wants to read them.
#include <string_view>

#include "Engine/Core/Event.h"

namespace Engine {

enum class LogType { Log, Warning, Error };

class Debug {
 public:
  static void Log(std::string_view message) { Write(LogType::Log, message); }
  static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
  static void LogError(std::string_view message) { Write(LogType::Error, message); }
  static void Write(LogType type, std::string_view message);

  // Every line, as it is written.
  static Event<LogType, std::string_view>& messageLogged();
  // Lines below this level are not printed (they still reach listeners).
  static void set_printLevel(LogType level);
};

}  // namespace Engine
