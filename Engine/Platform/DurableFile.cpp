#include "Engine/Platform/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DateTime.h"
#include "Engine/Platform/FileDescriptor.h"

namespace Engine::DurableFile {

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path p = file;
  p += suffix;
  return p;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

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
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) Fail("cannot open folder", folder, errno);
  if (::fsync(dir.get()) != 0 && errno != EINVAL) Fail("cannot flush folder", folder, errno);
}

// What stands at `path`, without following a link: -1 nothing, else st_mode.
int KindAt(const std::filesystem::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return -1;
  return static_cast<int>(info.st_mode);
}

// A new temporary file beside `file`. O_EXCL and O_NOFOLLOW: nothing planted
// under the name, link or file, is ever written through.
// Returns the open descriptor; `temporary` gets the name.
int CreateTemporary(const std::filesystem::path& file, std::filesystem::path& temporary) {
  static std::mt19937_64 names{std::random_device{}()};
  for (int attempt = 0;; ++attempt) {
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(names()));
    temporary = WithSuffix(file, std::string(kTemporaryMark) + suffix);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    if ((errno != EEXIST && errno != EINTR) || attempt >= 16) Fail("cannot create", temporary, errno);
  }
}

// Temporary files a killed write left behind. Only this process writes the
// data folder (it holds the folder's lock), so none is in use.
void RemoveLeftOvers(const std::filesystem::path& file) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    if (!IsTemporaryOf(file, entry.path())) continue;
    const int kind = KindAt(entry.path());
    if (kind >= 0 && (S_ISREG(kind) || S_ISLNK(kind))) ::unlink(entry.path().c_str());
  }
}

// Moves whatever stands at `path` aside, saying so.
void Displace(const std::filesystem::path& path, const std::string& why) {
  std::string error;
  std::filesystem::path aside = SetAside(path, error);
  if (aside.empty()) Fail("cannot move aside " + why + ":", path, EEXIST);
  Debug::LogWarning("DurableFile: " + path.string() + " " + why + "; kept as " + aside.filename().string());
}

}  // namespace

std::filesystem::path BackupOf(const std::filesystem::path& file) { return WithSuffix(file, ".bak"); }

bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate) {
  const std::string prefix = file.filename().string() + kTemporaryMark;
  return candidate.parent_path() == file.parent_path() && candidate.filename().string().starts_with(prefix);
}

void Write(const std::filesystem::path& file, std::span<const uint8_t> bytes, const Check& intact) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const std::filesystem::path target = folder / file.filename();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) Fail("cannot create folder", folder, ec.value());
  RemoveLeftOvers(target);

  std::filesystem::path temporary;
  FileDescriptor fd(CreateTemporary(target, temporary));
  bool backedUp = false;
  try {
    WriteAll(fd.get(), bytes, temporary);
    if (::fsync(fd.get()) != 0) Fail("cannot flush", temporary, errno);
    if (fd.Close() != 0) Fail("cannot close", temporary, errno);
    // What the disk gives back, not what was handed to it, is what counts.
    FileRead back = ReadRegularFile(temporary, bytes.size(), false);
    if (!back.ok() || !std::equal(back.bytes.begin(), back.bytes.end(), bytes.begin(), bytes.end()))
      Fail("cannot read back", temporary, EIO);

    // The file being replaced becomes the backup only when it is whole.
    const int kind = KindAt(target);
    if (kind >= 0) {
      FileRead current = S_ISREG(kind) ? Read(target) : FileRead{};
      if (current.ok() && intact(current.bytes)) {
        const std::filesystem::path backup = BackupOf(target);
        const int backupKind = KindAt(backup);
        if (backupKind >= 0 && !S_ISREG(backupKind) && !S_ISLNK(backupKind))
          Displace(backup, "stands where the backup goes");
        if (::rename(target.c_str(), backup.c_str()) != 0) Fail("cannot keep a backup of", target, errno);
        backedUp = true;
      } else if (current.status == FileRead::Status::Failed) {
        Fail("cannot check", target, EIO);  // unreadable just now, perhaps fine: leave it be
      } else {
        Displace(target, S_ISREG(kind) ? "is damaged" : "is not a file");
      }
    }
    // From here until the next rename only the backup exists; a reader falls back to it.
    if (::rename(temporary.c_str(), target.c_str()) != 0) Fail("cannot replace", target, errno);
  } catch (...) {
    if (backedUp) ::rename(BackupOf(target).c_str(), target.c_str());
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(folder);
}

FileRead Read(const std::filesystem::path& file) { return ReadRegularFile(file, kMaxBytes, false); }

std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error) {
  error.clear();
  const std::string stamp = ".damaged-" + std::to_string(DateTime::UtcNow().Ticks());
  std::filesystem::path aside = WithSuffix(file, stamp);
  // Never over an earlier damaged copy.
  for (int n = 1; KindAt(aside) >= 0; ++n) aside = WithSuffix(file, stamp + "-" + std::to_string(n));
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
  RemoveLeftOvers(file);
}

}  // namespace Engine::DurableFile
