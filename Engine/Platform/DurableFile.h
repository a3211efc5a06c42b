#pragma once
// Files that survive a crash or power loss in the middle of a write.
//
// A write goes to a temporary file of its own in the same folder
// ("<file>.tmp-<random>", created new, never through a symbolic link, readable
// by the owner only), is flushed to disk, read back, and renamed over the
// file; the file it replaces becomes "<file>.bak", but only when it reads back
// whole and passes the caller's check, so a damaged file never pushes out a
// good backup. At every moment either the file or its backup holds a complete
// earlier write.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Platform/RegularFile.h"

namespace Engine::DurableFile {

// Whether bytes are a complete, undamaged write (a checksum, a decoder).
using Check = std::function<bool(std::span<const uint8_t>)>;

// Bounds a durable file may not pass; real files are a few kilobytes.
inline constexpr size_t kMaxBytes = 4u << 20;

std::filesystem::path BackupOf(const std::filesystem::path& file);
// Whether `candidate` is a temporary file of a write of `file`.
bool IsTemporaryOf(const std::filesystem::path& file, const std::filesystem::path& candidate);

// Replaces `file` with `bytes` as above, creating the folder. The file being
// replaced becomes the backup when `intact` accepts it; otherwise it is set
// aside (SetAside) and the backup stays. Throws std::system_error naming the
// file when any step fails; the file and its backup are then as they were.
void Write(const std::filesystem::path& file, std::span<const uint8_t> bytes, const Check& intact);

// All bytes of `file`, refused unless it is a regular file (not a link) of at most kMaxBytes.
FileRead Read(const std::filesystem::path& file);

// Moves a damaged file (or whatever stands in its place) out of the way, to
// "<file>.damaged-<ticks>", so the next write cannot destroy what may still be
// recovered by hand. Returns the new path (empty when the move failed; the
// error says why).
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

// Deletes the file, its backup and any left-over temporary file.
void Remove(const std::filesystem::path& file);

}  // namespace Engine::DurableFile
