/*
 * Checks an address, then passes it to the current backend, which starts xdg-open as a child
 * process unless SetBackend has put another in its place. A true result means the child was
 * started, not that a page opened.
 */
#include "Engine/Platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "Engine/Core/Debug.h"

extern char** environ;

namespace Engine {

namespace {

class DesktopUrlOpener final : public IUrlOpener {
 public:
  bool Open(const std::string& url) override {
    std::string program = "xdg-open";
    // argv takes non-const char pointers, hence the local copies.
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns its error code directly, so errno is not consulted.
    const int error = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (error != 0) {
      Debug::LogError(std::string("cannot start xdg-open: ") + std::strerror(error));
      return false;
    }
    // The opener may take a while; reap it off the main thread so it leaves no zombie.
    std::thread([pid] {
      int status = 0;
      waitpid(pid, &status, 0);
    }).detach();
    return true;
  }
};

DesktopUrlOpener s_desktop;
IUrlOpener* s_backend = &s_desktop;

}  // namespace

bool UrlOpener::Open(const std::string& url) {
  if (url.empty() || url.front() == '-') {
    Debug::LogError("refusing to open the address '" + url + "'");
    return false;
  }
  return s_backend->Open(url);
}

// Stores the bare pointer, so the backend must outlive its use here.
void UrlOpener::SetBackend(IUrlOpener* backend) { s_backend = backend ? backend : &s_desktop; }

}  // namespace Engine
