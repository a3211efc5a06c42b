#pragma once
// Reading a file that comes from outside the game (a save, an asset, a
// replay) with a bound on its size. Only a regular file is read: a folder, a
// FIFO, a device or a symbolic link is refused without blocking, so a
// planted /dev/zero or named pipe can neither hang the game nor fill memory.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

struct FileRead {
  enum class Status {
    Ok,
    Missing,
    // Not a regular file, or larger than the bound: its content is the problem.
    Refused,
    // The system could not read it (permissions, I/O); this says nothing about its content.
    Failed,
  };
  Status status = Status::Missing;
  std::vector<uint8_t> bytes;
  std::string error;  // why, when not Ok (empty for Missing)

  bool ok() const { return status == Status::Ok; }
};

// All bytes of `file`, when it is a regular file of at most `maxBytes`. With
// `followLinks` false a symbolic link in place of the file is refused.
// Interrupted system calls are retried, never taken for a failure.
FileRead ReadRegularFile(const std::filesystem::path& file, size_t maxBytes, bool followLinks = true);

// The same as text; throws std::runtime_error naming the file when it cannot be read.
std::string ReadRegularTextFile(const std::filesystem::path& file, size_t maxBytes);

}  // namespace Engine
