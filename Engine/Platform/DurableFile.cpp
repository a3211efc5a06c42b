#include "Engine/Platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "Engine/Platform/DateTime.h"

namespace Engine::DurableFile {

namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes on every path out, so a failed write leaks no descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::span<const uint8_t> bytes, const std::filesystem::path& path) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path, errno);
    }
    done += static_cast<size_t>(n);
  }
}

// A rename is only durable once the folder's entry list is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) Fail("cannot open folder", folder, errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) Fail("cannot flush folder", folder, errno);
}

}  // namespace

std::filesystem::path BackupOf(const std::filesystem::path& file) { return WithSuffix(file, ".bak"); }
std::filesystem::path TemporaryOf(const std::filesystem::path& file) { return WithSuffix(file, ".tmp"); }

void Write(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Fail("cannot create folder", folder, ec.value());

  const std::filesystem::path temporary = TemporaryOf(file);
  {
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) Fail("cannot create", temporary, errno);
    try {
      WriteAll(fd.get(), bytes, temporary);
      if (::fsync(fd.get()) != 0) Fail("cannot flush", temporary, errno);
      if (fd.Close() != 0) Fail("cannot close", temporary, errno);
    } catch (...) {
      ::unlink(temporary.c_str());
      throw;
    }
  }

  // The file being replaced was read back whole when it was loaded (or
  // written by this process), so it is the good copy to keep.
  if (std::filesystem::exists(file, ec)) {
    if (::rename(file.c_str(), BackupOf(file).c_str()) != 0) {
      int error = errno;
      ::unlink(temporary.c_str());
      Fail("cannot keep a backup of", file, error);
    }
  }
  // From here until the next rename only the backup exists; a reader falls back to it.
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    int error = errno;
    ::rename(BackupOf(file).c_str(), file.c_str());
    ::unlink(temporary.c_str());
    Fail("cannot replace", file, error);
  }
  SyncFolder(folder);
}

std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, size_t maxBytes, std::string& error) {
  error.clear();
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno != ENOENT) error = std::string("cannot open: ") + std::generic_category().message(errno);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = std::string("cannot read: ") + std::generic_category().message(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
      error = "larger than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error) {
  error.clear();
  const std::string stamp = ".damaged-" + std::to_string(DateTime::UtcNow().Ticks());
  std::filesystem::path aside = WithSuffix(file, stamp);
  // Never over an earlier damaged copy.
  std::error_code ec;
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    error = std::generic_category().message(errno);
    return {};
  }
  return aside;
}

void Remove(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::remove(file, ec);
  std::filesystem::remove(BackupOf(file), ec);
  std::filesystem::remove(TemporaryOf(file), ec);
}

}  // namespace Engine::DurableFile
