/*
 * Prints messages at or above a shared threshold to stderr, then passes each one to the listeners
 * whatever its level.
 */
#include "Engine/Core/Debug.h"

#include <cstdio>

namespace Engine {
namespace {
LogType g_printLevel = LogType::Log;
}

Event<LogType, std::string_view>& Debug::messageLogged() {
  static Event<LogType, std::string_view> event;
  return event;
}

void Debug::set_printLevel(LogType level) { g_printLevel = level; }

void Debug::Write(LogType type, std::string_view message) {
  if (type >= g_printLevel) {
    const char* prefix = type == LogType::Error ? "error: " : type == LogType::Warning ? "warning: " : "";
    // The view may lack a terminating null, so its length bounds the read.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  }
  messageLogged().Invoke(type, message);
}

}  // namespace Engine
