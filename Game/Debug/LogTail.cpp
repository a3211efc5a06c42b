/*
 * Collects log messages through a subscription that lasts as long as the object, dropping the
 * oldest line once the capacity is reached.
 */
#include "Game/Debug/LogTail.h"

namespace Game {

LogTail::LogTail(size_t capacity) : capacity_(capacity) { Engine::Debug::messageLogged().Add(this, &LogTail::Logged); }

// Without this the log would go on calling a destroyed object.
LogTail::~LogTail() { Engine::Debug::messageLogged().Remove(this, &LogTail::Logged); }

void LogTail::Logged(Engine::LogType type, std::string_view message) {
  if (lines_.size() == capacity_) lines_.pop_front();
  const char* prefix = type == Engine::LogType::Error ? "error: " : type == Engine::LogType::Warning ? "warning: " : "";
  lines_.emplace_back(std::string(prefix) + std::string(message));
}

// Searches from the newest line back. The view points into lines_, so it dangles once that line is
// dropped.
std::string_view LogTail::LastWith(std::string_view needle) const {
  for (auto it = lines_.rbegin(); it != lines_.rend(); ++it)
    if (it->find(needle) != std::string::npos) return *it;
  return {};
}

std::string LogTail::Text() const {
  std::string out;
  for (const std::string& line : lines_) out += line + "\n";
  return out;
}

}  // namespace Game
