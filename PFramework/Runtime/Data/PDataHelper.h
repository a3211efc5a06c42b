#pragma once
// The file work of the data blocks. Each block is one file in
// <data folder>/PFramework.Runtime/<block's full type name>: a short header
// (a mark, the format version, the length), the block's fields by name as one
// CBOR document, and a CRC-32 of all that, so a damaged file is told from a
// good one rather than loaded with altered values. Files of format 1 (bare
// CBOR, no check) still load, and the next save writes them in the new form.
//
// Files are written crash-safe (Engine::DurableFile): a temporary file, flushed
// and renamed over the old one, which is kept as "<name>.bak" when it passes
// the check. Loading reads the file, else its backup; a file that cannot be
// read is moved aside to "<name>.damaged-<ticks>" (and the log says so) rather
// than overwritten.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Platform/DurableFile.h"

namespace PFramework::Runtime {

class PDataHelper {
 public:
  static constexpr const char* RootFolder = "PFramework.Runtime";
  // Bounds on what a block file may hold; real blocks are a few kilobytes.
  static constexpr size_t kMaxFileBytes = Engine::DurableFile::kMaxBytes;
  static constexpr int kMaxDepth = 32;
  // 1: bare CBOR, without a check (read only). 2: header, CBOR, CRC-32.
  static constexpr int kFormatVersion = 2;

  static std::filesystem::path RootPath();
  static std::filesystem::path PathOf(std::string_view fileName);

  // A block read from its file (or the backup), or null when there is none
  // that can be read. Fields the file lacks keep T's defaults.
  template <class T>
  static std::unique_ptr<T> Load(std::string_view fileName) {
    std::unique_ptr<T> result;
    LoadDocument(fileName, [&result](const Engine::Json& document) {
      // Read into a fresh block each time, so a half-read file leaves nothing behind.
      auto block = std::make_unique<T>();
      Engine::FieldVisitor v = Engine::FieldVisitor::Reading(document);
      block->Fields(v);
      result = std::move(block);
    });
    return result;
  }

  // Throws std::system_error when the file cannot be written; the old file is then intact.
  template <class T>
  static void Save(T& data, std::string_view fileName) {
    Engine::Json document = Engine::Json::object();
    Engine::FieldVisitor v = Engine::FieldVisitor::Writing(document);
    data.Fields(v);
    SaveDocument(document, fileName);
  }

  // Why saving failed, while some block's last save failed (the reason of the
  // first such block); empty while every block saves. A run that ends with a
  // problem here has lost progress and must say so.
  static std::string SaveProblem();

  // Deletes the file and its backup, if they exist.
  static void Delete(std::string_view fileName);
  // Clears every preference key and deletes every file directly in the root folder.
  static void DeleteAll();

  // The bytes of a block file in the current format.
  static std::vector<uint8_t> Encode(const Engine::Json& document);
  // Nothing, with `error` set, for bytes that fail the check or are not one
  // whole CBOR value within the bounds above. `version` (when given) gets
  // the file's format version.
  static std::optional<Engine::Json> Decode(std::span<const uint8_t> bytes, std::string& error,
                                            int* version = nullptr);

 private:
  // Calls `read` with the first of file and backup that decodes and reads
  // without an error; returns whether one did.
  static bool LoadDocument(std::string_view fileName, const std::function<void(const Engine::Json&)>& read);
  static void SaveDocument(const Engine::Json& document, std::string_view fileName);
};

}  // namespace PFramework::Runtime
