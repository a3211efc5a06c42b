/*
 * Resolves the data folder once and caches it in statics that all the calls share. Path() fills
 * the cache on first use and Lock() builds on it. SetPath() gives up the lock, empties the cache
 * and raises the generation, so the next Path() resolves afresh and Lock() must be called again.
 */
#include "Engine/Platform/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "Engine/Core/Debug.h"

namespace Engine {

namespace {
std::filesystem::path s_override;
std::filesystem::path s_resolved;
// Starts at 1, so a holder that begins at 0, as the preferences database does, cannot match before
// its first look.
unsigned s_generation = 1;
int s_lock = -1;  // the lock file's descriptor, held open to keep the lock

std::filesystem::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // XDG asks for relative values to be ignored.
  if (!value || !*value || value[0] != '/') return {};
  return value;
}
}  // namespace

std::filesystem::path DataFolder::Default() {
  // With XDG_DATA_HOME=data and HOME=/home/u, the relative value is skipped and the result is
  // /home/u/.local/share/flipride.
  if (auto xdg = FromEnvironment("XDG_DATA_HOME"); !xdg.empty()) return xdg / "flipride";
  if (auto home = FromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "flipride";
  return std::filesystem::temp_directory_path() / "flipride";
}

const std::filesystem::path& DataFolder::Path() {
  if (s_resolved.empty()) {
    s_resolved = s_override.empty() ? Default() : s_override;
    std::error_code ec;
    std::filesystem::create_directories(s_resolved, ec);
    // A failure is only logged: the path stays cached, and creation is not tried again until
    // SetPath() clears it.
    if (ec) Debug::LogError("DataFolder: cannot create " + s_resolved.string() + ": " + ec.message());
  }
  return s_resolved;
}

DataFolder::LockResult DataFolder::Lock(std::string& error) {
  // Locking again through a second descriptor would conflict with our own lock and report InUse.
  if (s_lock >= 0) return LockResult::Taken;
  const std::filesystem::path file = Path() / kLockFile;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot open " + file.string() + ": " + std::generic_category().message(errno);
    return LockResult::Unusable;
  }
  int result;
  do result = ::flock(fd, LOCK_EX | LOCK_NB);
  while (result != 0 && errno == EINTR);
  if (result != 0) {
    // Saved first, because close() may overwrite errno.
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK) {
      error = "another copy of the game is using " + Path().string();
      return LockResult::InUse;
    }
    error = "cannot lock " + file.string() + ": " + std::generic_category().message(why);
    return LockResult::Unusable;
  }
  s_lock = fd;
  return LockResult::Taken;
}

void DataFolder::SetPath(std::filesystem::path folder) {
  s_override = std::move(folder);
  if (s_lock >= 0) ::close(s_lock);  // the lock belongs to the folder left behind
  s_lock = -1;
  s_resolved.clear();
  ++s_generation;
}

unsigned DataFolder::generation() { return s_generation; }

}  // namespace Engine
