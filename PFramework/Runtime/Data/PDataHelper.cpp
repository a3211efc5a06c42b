#include "PFramework/Runtime/Data/PDataHelper.h"

#include <zlib.h>

#include <array>
#include <map>
#include <system_error>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/DurableFile.h"
#include "Engine/Platform/Preferences.h"

namespace PFramework::Runtime {

namespace {

using Engine::Json;

// The library's tree builder with a nesting limit, so a hostile file cannot
// run the reader's recursion off the end of the stack.
class BoundedTreeBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  using Base = nlohmann::detail::json_sax_dom_parser<Json>;

 public:
  explicit BoundedTreeBuilder(Json& result) : Base(result, false) {}

  bool start_object(std::size_t size) { return Enter() && Base::start_object(size); }
  bool start_array(std::size_t size) { return Enter() && Base::start_array(size); }
  bool end_object() {
    --depth_;
    return Base::end_object();
  }
  bool end_array() {
    --depth_;
    return Base::end_array();
  }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
    error_ = e.what();
    return Base::parse_error(position, token, e);
  }

  bool tooDeep() const { return tooDeep_; }
  const std::string& error() const { return error_; }

 private:
  bool Enter() {
    if (++depth_ <= PDataHelper::kMaxDepth) return true;
    tooDeep_ = true;
    return false;
  }
  int depth_ = 0;
  bool tooDeep_ = false;
  std::string error_;
};

// Whether the bytes hold an indefinite-length byte or text string. The CBOR
// reader decodes those chunk by chunk with one level of recursion per nested
// header and no bound, so a file of such headers overflows the stack; our own
// encoder never writes them. The walk steps from item head to item head, as
// CBOR is laid out, and stops judging at the first malformed head (which the
// reader rejects on its own).
bool HasIndefiniteString(std::span<const uint8_t> bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const uint8_t head = bytes[i++];
    const int major = head >> 5, info = head & 0x1f;
    const bool string = major == 2 || major == 3;
    if (string && info == 31) return true;
    uint64_t argument = static_cast<uint64_t>(info);
    if (info >= 24 && info <= 27) {
      const size_t length = size_t{1} << (info - 24);
      if (bytes.size() - i < length) return false;
      argument = 0;
      for (size_t k = 0; k < length; ++k) argument = argument << 8 | bytes[i++];
    } else if (info > 27) {
      continue;  // the reader's own error, or an indefinite container or its end
    }
    if (string) {
      if (argument > bytes.size() - i) return false;
      i += static_cast<size_t>(argument);
    }
  }
  return false;
}

// The header of the current format: a mark no bare CBOR document starts
// with (0x89 is no map head, and 'P' can be no map key), then the version.
constexpr std::array<uint8_t, 4> kMark = {0x89, 'P', 'D', 'B'};
constexpr size_t kHeaderBytes = kMark.size() + 1 + 4;  // mark, version, payload length
constexpr size_t kCheckBytes = 4;

uint32_t Crc32(std::span<const uint8_t> bytes) {
  return static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
uint32_t GetLittleEndian(std::span<const uint8_t> bytes) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes[static_cast<size_t>(i)];
  return value;
}

std::optional<Json> DecodeCbor(std::span<const uint8_t> bytes, std::string& error);

void Warn(const std::string& message) { Engine::Debug::LogWarning("PDataHelper: " + message); }

// Moves a damaged file aside and says what happened to it.
void KeepAside(const std::filesystem::path& file, const std::string& problem) {
  std::string error;
  std::filesystem::path aside = Engine::DurableFile::SetAside(file, error);
  if (aside.empty())
    Warn(file.string() + " cannot be read (" + problem + ") and cannot be moved aside: " + error);
  else
    Warn(file.string() + " cannot be read (" + problem + "); kept as " + aside.filename().string());
}

}  // namespace

std::filesystem::path PDataHelper::RootPath() { return Engine::DataFolder::Path() / RootFolder; }

std::filesystem::path PDataHelper::PathOf(std::string_view fileName) { return RootPath() / std::string(fileName); }

std::vector<uint8_t> PDataHelper::Encode(const Json& document) {
  const std::vector<uint8_t> payload = Json::to_cbor(document);
  std::vector<uint8_t> out(kMark.begin(), kMark.end());
  out.reserve(kHeaderBytes + payload.size() + kCheckBytes);
  out.push_back(static_cast<uint8_t>(kFormatVersion));
  PutLittleEndian(out, static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  PutLittleEndian(out, Crc32(out));
  return out;
}

std::optional<Json> PDataHelper::Decode(std::span<const uint8_t> bytes, std::string& error, int* version) {
  if (bytes.size() < kMark.size() || !std::equal(kMark.begin(), kMark.end(), bytes.begin())) {
    if (version) *version = 1;
    return DecodeCbor(bytes, error);
  }
  if (version) *version = bytes.size() > kMark.size() ? bytes[kMark.size()] : 0;
  if (bytes.size() < kHeaderBytes + kCheckBytes) {
    error = "cut short";
    return std::nullopt;
  }
  if (bytes[kMark.size()] != kFormatVersion) {
    error = "of format " + std::to_string(bytes[kMark.size()]) + ", which this version cannot read";
    return std::nullopt;
  }
  const size_t length = GetLittleEndian(bytes.subspan(kMark.size() + 1, 4));
  if (length != bytes.size() - kHeaderBytes - kCheckBytes) {
    error = "of the wrong length (cut short or damaged)";
    return std::nullopt;
  }
  const std::span<const uint8_t> checked = bytes.first(bytes.size() - kCheckBytes);
  if (Crc32(checked) != GetLittleEndian(bytes.last(kCheckBytes))) {
    error = "damaged (its check does not match)";
    return std::nullopt;
  }
  return DecodeCbor(bytes.subspan(kHeaderBytes, length), error);
}

namespace {

std::optional<Json> DecodeCbor(std::span<const uint8_t> bytes, std::string& error) {
  if (HasIndefiniteString(bytes)) {
    error = "holds an indefinite-length string";
    return std::nullopt;
  }
  Json root;
  BoundedTreeBuilder builder(root);
  bool ok = false;
  try {
    ok = Json::sax_parse(bytes.begin(), bytes.end(), &builder, Json::input_format_t::cbor, true);
  } catch (const Json::exception& e) {
    error = e.what();
    return std::nullopt;
  }
  if (ok && !builder.is_errored()) return root;
  if (builder.tooDeep())
    error = "nested deeper than " + std::to_string(PDataHelper::kMaxDepth) + " levels";
  else
    error = builder.error().empty() ? "not a CBOR value" : builder.error();
  return std::nullopt;
}

}  // namespace

bool PDataHelper::LoadDocument(std::string_view fileName, const std::function<void(const Json&)>& read) {
  const std::filesystem::path main = PathOf(fileName);
  for (const std::filesystem::path& file : {main, Engine::DurableFile::BackupOf(main)}) {
    Engine::FileRead bytes = Engine::DurableFile::Read(file);
    if (bytes.status == Engine::FileRead::Status::Missing) continue;
    if (bytes.status == Engine::FileRead::Status::Failed) {
      // Nothing says the file is damaged: leave it be (a save will not replace it unread).
      Warn(file.string() + " cannot be read just now (" + bytes.error + ")");
      continue;
    }
    if (!bytes.ok()) {
      KeepAside(file, bytes.error);
      continue;
    }
    int version = 0;
    try {
      std::string error;
      std::optional<Json> document = Decode(bytes.bytes, error, &version);
      if (!document) throw Engine::LoadError(error);
      read(*document);
    } catch (const std::exception& e) {
      KeepAside(file, e.what());
      continue;
    }
    if (file != main) Warn("loaded " + std::string(fileName) + " from its backup");
    if (version < kFormatVersion)
      Engine::Debug::Log("PDataHelper: " + file.filename().string() + " is of format " + std::to_string(version) +
                         "; the next save writes format " + std::to_string(kFormatVersion));
    return true;
  }
  return false;
}

namespace {
// Blocks whose last save failed, with why.
std::map<std::string, std::string, std::less<>>& SaveProblems() {
  static std::map<std::string, std::string, std::less<>> problems;
  return problems;
}
}  // namespace

std::string PDataHelper::SaveProblem() {
  return SaveProblems().empty() ? std::string() : SaveProblems().begin()->second;
}

void PDataHelper::SaveDocument(const Json& document, std::string_view fileName) {
  try {
    Engine::DurableFile::Write(PathOf(fileName), Encode(document), [](std::span<const uint8_t> bytes) {
      std::string error;
      return Decode(bytes, error).has_value();
    });
  } catch (const std::system_error& e) {
    SaveProblems()[std::string(fileName)] = e.what();
    throw;
  }
  if (auto it = SaveProblems().find(fileName); it != SaveProblems().end()) SaveProblems().erase(it);
}

void PDataHelper::Delete(std::string_view fileName) { Engine::DurableFile::Remove(PathOf(fileName)); }

void PDataHelper::DeleteAll() {
  Engine::Preferences::DeleteAll();
  std::error_code ec;
  const std::filesystem::path root = RootPath();
  if (!std::filesystem::is_directory(root, ec)) return;
  for (const auto& entry : std::filesystem::directory_iterator(root, ec))
    if (entry.is_regular_file(ec)) std::filesystem::remove(entry.path(), ec);
}

}  // namespace PFramework::Runtime
