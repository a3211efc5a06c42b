#pragma once
// The last lines of the log, kept from the moment the debug panel is set up:
// what the panel shows and a bug report carries.
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "Engine/Core/Debug.h"

namespace Game {

class LogTail {
 public:
  explicit LogTail(size_t capacity = 200);
  ~LogTail();
  LogTail(const LogTail&) = delete;
  LogTail& operator=(const LogTail&) = delete;

  const std::deque<std::string>& lines() const { return lines_; }
  // The last line containing `needle`, or empty.
  std::string_view LastWith(std::string_view needle) const;
  // Every line, oldest first, one a line.
  std::string Text() const;

 private:
  void Logged(Engine::LogType type, std::string_view message);

  size_t capacity_;
  std::deque<std::string> lines_;
};

}  // namespace Game
