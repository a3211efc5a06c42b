#pragma once
// Opens a web address in the desktop's browser. The address is handed to
// xdg-open as one argument of its own (no shell ever sees it), so no
// character in it can run anything. Tests swap in a recording stand-in.
#include <string>
#include <vector>

namespace Engine {

class IUrlOpener {
 public:
  virtual ~IUrlOpener() = default;
  // Whether the opener could be started.
  virtual bool Open(const std::string& url) = 0;
};

class UrlOpener {
 public:
  // False for an empty address, one that xdg-open would read as an option,
  // or when the opener cannot be started.
  static bool Open(const std::string& url);
  // Null restores the desktop opener.
  static void SetBackend(IUrlOpener* backend);
};

// Remembers each address instead of opening it.
class RecordingUrlOpener final : public IUrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace Engine
