/*
 * Reads a whole file into memory, provided it is a regular file within a size limit, and reports
 * the outcome as a status with a message. The file is opened first and inspected through its
 * descriptor, so the checks and the read concern the same file even if the name is replaced
 * meanwhile. The text variant turns every result that is not ok into an exception.
 */
#include "Engine/Platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "Engine/Platform/FileDescriptor.h"

namespace Engine {

namespace {

std::string Message(int error) { return std::generic_category().message(error); }

// The result carries no bytes, so a read that fails halfway never hands over part of a file.
FileRead Problem(FileRead::Status status, std::string error) {
  FileRead result;
  result.status = status;
  result.error = std::move(error);
  return result;
}

}  // namespace

FileRead ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, bool followLinks) {
  // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
  int raw;
  do raw = ::open(file.c_str(), flags);
  while (raw < 0 && errno == EINTR);
  FileDescriptor fd(raw);
  if (fd.get() < 0) {
    const int error = errno;
    if (error == ENOENT) return Problem(FileRead::Status::Missing, "");
    // O_NOFOLLOW covers only the last path component; links among the parent folders are still
    // followed.
    if (error == ELOOP && !followLinks) return Problem(FileRead::Status::Refused, "is a symbolic link");
    return Problem(FileRead::Status::Failed, "cannot open: " + Message(error));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return Problem(FileRead::Status::Failed, "cannot inspect: " + Message(errno));
  if (!S_ISREG(info.st_mode)) return Problem(FileRead::Status::Refused, "is not a regular file");
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  // The limit itself is allowed: with maxBytes 100, a file of 100 bytes passes and one of 101 is
  // refused.
  if (static_cast<uintmax_t>(info.st_size) > maxBytes) return Problem(FileRead::Status::Refused, tooLarge);

  FileRead result;
  result.status = FileRead::Status::Ok;
  result.bytes.reserve(static_cast<size_t>(info.st_size));
  uint8_t buffer[16384];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return Problem(FileRead::Status::Failed, "cannot read: " + Message(errno));
    }
    // Zero marks the end of the file, so one that shrank since fstat gives fewer bytes and is
    // still Ok.
    if (n == 0) break;
    // The file may have grown since it was inspected.
    if (result.bytes.size() + static_cast<size_t>(n) > maxBytes) return Problem(FileRead::Status::Refused, tooLarge);
    result.bytes.insert(result.bytes.end(), buffer, buffer + n);
  }
  return result;
}

std::string ReadRegularTextFile(const std::filesystem::path& file, size_t maxBytes) {
  FileRead read = ReadRegularFile(file, maxBytes);
  if (read.status == FileRead::Status::Missing) throw std::runtime_error(file.string() + ": does not exist");
  if (!read.ok()) throw std::runtime_error(file.string() + ": " + read.error);
  return std::string(read.bytes.begin(), read.bytes.end());
}

}  // namespace Engine
