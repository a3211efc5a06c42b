#pragma once
// Files that survive a crash or power loss in the middle of a write.
//
// A write goes to "<file>.tmp" in the same folder, is flushed to disk, and is
// renamed over the file; the file it replaces becomes "<file>.bak". At every
// moment either the file or its backup holds a complete earlier write.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine::DurableFile {

std::filesystem::path BackupOf(const std::filesystem::path& file);
std::filesystem::path TemporaryOf(const std::filesystem::path& file);

// Replaces `file` with `bytes` as above, creating the folder. Throws
// std::system_error naming the file when any step fails; the file and its
// backup are then as they were.
void Write(const std::filesystem::path& file, std::span<const uint8_t> bytes);

// All bytes of `file`; nothing with `error` set when it is missing ("" then),
// unreadable, or larger than `maxBytes`.
std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& file, size_t maxBytes, std::string& error);

// Moves a damaged file out of the way, to "<file>.damaged-<ticks>", so the
// next write cannot destroy what may still be recovered by hand. Returns the
// new path (empty when the move failed; the error says why).
std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);

// Deletes the file, its backup and any left-over temporary file.
void Remove(const std::filesystem::path& file);

}  // namespace Engine::DurableFile
