/*
 * Keeps one process-wide table from asset name to file, loader and loaded object. Loaders have to
 * be registered before Open, which matches file names against their suffixes and records entries
 * without parsing the files. The first Find of a name runs its loader and keeps the result; a
 * loader can come back to Find through the resolver for the assets it refers to. The table owns
 * the assets, so a pointer from Find lasts until Clear or until Add replaces that asset.
 */
#include "Engine/Assets/AssetDatabase.h"

#include <map>
#include <vector>

#include "Engine/Platform/RegularFile.h"

namespace Engine {
namespace {

struct Entry {
  std::filesystem::path file;
  AssetDatabase::Loader loader = nullptr;
  // Null until a load succeeds or Add supplies it.
  std::unique_ptr<Asset> asset;
  bool loading = false;
};

struct Database {
  std::filesystem::path root;
  std::vector<std::pair<std::string, AssetDatabase::Loader>> loaders;
  std::map<std::string, Entry, std::less<>> entries;
};

Database& Db() {
  static Database db;
  return db;
}

class DatabaseResolver final : public IAssetResolver {
 public:
  Asset* FindAsset(std::string_view name, std::string& error) override { return AssetDatabase::Find(name, error); }
};

// The strict size test demands at least one character before the suffix, so a file called just
// ".template.json" cannot become an asset with an empty name.
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Json ReadJsonFile(const std::filesystem::path& file) {
  FileRead read = ReadRegularFile(file, kMaxAssetBytes);
  if (!read.ok()) throw LoadError(file.string() + ": cannot be read" + (read.error.empty() ? "" : ": " + read.error));
  bool tooDeep = false;
  // Once the flag is set, later callbacks return false as well, so the parser drops values instead
  // of storing them. With the limit of 64, a value inside 63 containers is at depth 63 and passes;
  // one inside 64 is refused after the parse.
  const Json::parser_callback_t bounded = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    if (depth >= kMaxAssetDepth) tooDeep = true;  // the outermost value is at depth 0
    return !tooDeep;
  };
  Json json;
  try {
    json = Json::parse(read.bytes.begin(), read.bytes.end(), bounded);
  } catch (const Json::parse_error& e) {
    throw LoadError(file.string() + ": not valid JSON (" + e.what() + ")");
  }
  if (tooDeep) throw LoadError(file.string() + ": nested deeper than " + std::to_string(kMaxAssetDepth) + " levels");
  return json;
}

std::filesystem::path AssetDatabase::DefaultRoot() {
  if (const char* env = std::getenv("FLIP_ASSETS"); env && *env) return env;
#ifdef FLIP_SOURCE_ASSETS
  return FLIP_SOURCE_ASSETS;
#else
  return "assets";
#endif
}

void AssetDatabase::RegisterLoader(std::string suffix, Loader loader) {
  auto& loaders = Db().loaders;
  for (auto& [s, l] : loaders)
    if (s == suffix) {
      l = loader;
      return;
    }
  loaders.emplace_back(std::move(suffix), loader);
}

void AssetDatabase::Open(const std::filesystem::path& root) {
  Database& db = Db();
  db.root = root;
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) throw LoadError(root.string() + ": the asset folder does not exist");
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec); !ec && it != std::filesystem::end(it);
       it.increment(ec))
    if (it->is_regular_file()) files.push_back(it->path());
  // Directory order is unspecified; sorting makes a name clash report the same file on each run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::string filename = file.filename().string();
    for (const auto& [suffix, loader] : db.loaders) {
      if (!EndsWith(filename, suffix)) continue;
      // "Door.template.json" has 18 characters and the suffix 14, which leaves the first 4,
      // "Door".
      std::string name = filename.substr(0, filename.size() - suffix.size());
      auto [it, inserted] = db.entries.try_emplace(name);
      // Meeting the same file again is no clash, so opening a folder twice keeps what is already
      // loaded.
      if (!inserted && it->second.file != file)
        throw LoadError(file.string() + ": the name '" + name + "' is taken by " +
                        (it->second.file.empty() ? std::string("an asset made in code") : it->second.file.string()));
      it->second.file = file;
      it->second.loader = loader;
      break;
    }
  }
}

const std::filesystem::path& AssetDatabase::root() { return Db().root; }

void AssetDatabase::Add(std::unique_ptr<Asset> asset) {
  std::string name = asset->assetName();
  Entry& e = Db().entries[name];
  e.asset = std::move(asset);
}

Asset* AssetDatabase::Find(std::string_view name, std::string& error) {
  Database& db = Db();
  auto it = db.entries.find(name);
  if (it == db.entries.end()) {
    error = "no asset is named '" + std::string(name) + "'";
    return nullptr;
  }
  Entry& e = it->second;
  if (e.asset) return e.asset.get();
  // Template::Load builds its tree while this flag is set, so a template that instances itself
  // arrives here instead of recursing without end.
  if (e.loading) {
    error = "asset '" + std::string(name) + "' refers to itself";
    return nullptr;
  }
  e.loading = true;
  try {
    std::unique_ptr<Asset> asset = e.loader(e.file, it->first);
    asset->set_name(it->first);
    e.asset = std::move(asset);
  } catch (const LoadError& ex) {
    error = ex.what();
  } catch (const std::exception& ex) {
    error = e.file.string() + ": " + ex.what();
  }
  // After a failure the asset is still null, so the next Find runs the loader again.
  e.loading = false;
  return e.asset.get();
}

bool AssetDatabase::Exists(std::string_view name) { return Db().entries.contains(name); }

std::filesystem::path AssetDatabase::FileOf(std::string_view name) {
  auto it = Db().entries.find(name);
  return it == Db().entries.end() ? std::filesystem::path{} : it->second.file;
}

IAssetResolver& AssetDatabase::resolver() {
  static DatabaseResolver r;
  return r;
}

// Registered loaders and the root stay, so Open can index again.
void AssetDatabase::Clear() { Db().entries.clear(); }

}  // namespace Engine
