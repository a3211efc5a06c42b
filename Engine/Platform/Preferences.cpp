#include "Engine/Platform/Preferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/DurableFile.h"

namespace Engine {

namespace {

constexpr int kBusyMilliseconds = 250;

void LogSqlError(std::string_view what, sqlite3* db) {
  Debug::LogError("Preferences: " + std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}

struct StatementDeleter {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

class Database {
 public:
  ~Database() { Close(); }

  // The open database of the current data folder, or null (already logged).
  sqlite3* Get() {
    if (db_ && generation_ == DataFolder::generation()) return db_;
    Close();
    generation_ = DataFolder::generation();
    const std::filesystem::path file = DataFolder::Path() / Preferences::FileName();
    int code = Open(file);
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
      // Keep the damaged database for inspection and start an empty one.
      Close();
      std::string error;
      std::filesystem::path aside = DurableFile::SetAside(file, error);
      if (aside.empty()) {
        Debug::LogError("Preferences: " + file.string() + " is damaged and cannot be moved aside: " + error);
        return nullptr;
      }
      // Its journal belongs to it: a new database must not replay it.
      std::error_code ec;
      std::filesystem::rename(file.string() + "-wal", aside.string() + "-wal", ec);
      std::filesystem::remove(file.string() + "-shm", ec);
      Debug::LogWarning("Preferences: " + file.string() + " was damaged; kept as " + aside.string() +
                        ", starting empty");
      code = Open(file);
    }
    if (code != SQLITE_OK) {
      LogSqlError("cannot open " + file.string(), db_);
      Close();
    }
    return db_;
  }

  void Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }

 private:
  int Open(const std::filesystem::path& file) {
    int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) return code;
    sqlite3_extended_result_codes(db_, 0);
    // Another process holding the database (a reader, a tool) makes a write
    // wait this long before it is kept for later rather than failing at once.
    sqlite3_busy_timeout(db_, kBusyMilliseconds);
    // WAL: readers never block the one writer. FULL: a committed write is on
    // disk before the call returns.
    const char* setup =
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = FULL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
    code = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return code;
    // A page damaged deeper in the file shows up here rather than on some later read.
    Statement check = Prepare("PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(db_);
    const unsigned char* result = sqlite3_column_text(check.get(), 0);
    if (!result || std::string_view(reinterpret_cast<const char*>(result)) != "ok") return SQLITE_CORRUPT;
    return SQLITE_OK;
  }

 public:
  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) return nullptr;
    return Statement(statement);
  }

 private:
  sqlite3* db_ = nullptr;
  unsigned generation_ = 0;
};

Database& TheDatabase() {
  static Database database;
  return database;
}

// A prepared statement with the key bound as its first parameter, or null.
Statement WithKey(const char* sql, std::string_view key) {
  Database& database = TheDatabase();
  sqlite3* db = database.Get();
  if (!db) return nullptr;
  Statement statement = database.Prepare(sql);
  if (!statement) {
    LogSqlError("cannot prepare", db);
    return nullptr;
  }
  sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return statement;
}

constexpr const char* kUpsert =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";

// A write not yet in the database: a value of one kind, or the key's deletion.
struct Write {
  int type = SQLITE_NULL;  // SQLITE_TEXT, SQLITE_INTEGER, SQLITE_FLOAT; SQLITE_NULL deletes
  std::string text;
  int integer = 0;
  double real = 0.0;
};

// Writes the database refused (another process holding it past the busy
// timeout, a full disk), in the order to retry them. Reads see them, so the
// game never notices; the next write and every save try them again.
struct PendingWrites {
  bool deleteAll = false;  // before every write below
  std::map<std::string, Write, std::less<>> writes;
};

PendingWrites& Pending() {
  static PendingWrites pending;
  return pending;
}

// Runs one write as its own transaction; whether it is on disk.
bool Apply(std::string_view key, const Write& write) {
  Statement statement = WithKey(write.type == SQLITE_NULL ? kDelete : kUpsert, key);
  if (!statement) return false;
  switch (write.type) {
    case SQLITE_TEXT:
      sqlite3_bind_text(statement.get(), 2, write.text.data(), static_cast<int>(write.text.size()), SQLITE_TRANSIENT);
      break;
    case SQLITE_INTEGER: sqlite3_bind_int(statement.get(), 2, write.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(statement.get(), 2, write.real); break;
    default: break;
  }
  return sqlite3_step(statement.get()) == SQLITE_DONE;
}

bool ApplyDeleteAll() {
  Database& database = TheDatabase();
  if (!database.Get()) return false;
  Statement statement = database.Prepare("DELETE FROM preferences");
  return statement && sqlite3_step(statement.get()) == SQLITE_DONE;
}

// Tries every pending write in order; stops at the first the database still refuses.
void FlushPending() {
  PendingWrites& pending = Pending();
  if (pending.deleteAll) {
    if (!ApplyDeleteAll()) return;
    pending.deleteAll = false;
  }
  for (auto it = pending.writes.begin(); it != pending.writes.end();) {
    if (!Apply(it->first, it->second)) return;
    it = pending.writes.erase(it);
  }
}

void Store(std::string_view key, Write write) {
  PendingWrites& pending = Pending();
  const bool queued = pending.deleteAll || !pending.writes.empty();
  if (!queued && Apply(key, write)) return;
  if (!queued) {
    sqlite3* db = TheDatabase().Get();
    Debug::LogWarning("Preferences: cannot store " + std::string(key) + " just now (" +
                      (db ? sqlite3_errmsg(db) : "no database") + "); kept to store at the next write or save");
  }
  pending.writes.insert_or_assign(std::string(key), std::move(write));
  if (queued) FlushPending();
}

// The stored value of `key` when it is of SQLite type `type`; a pending write first.
template <class T, class Read, class ReadPending>
T Lookup(std::string_view key, int type, Read read, ReadPending readPending, T fallback) {
  const PendingWrites& pending = Pending();
  if (auto it = pending.writes.find(key); it != pending.writes.end())
    return it->second.type == type ? readPending(it->second) : fallback;
  if (pending.deleteAll) return fallback;
  Statement statement = WithKey(kSelect, key);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return fallback;
  if (sqlite3_column_type(statement.get(), 0) != type) return fallback;
  return read(statement.get());
}

}  // namespace

void Preferences::SetString(std::string_view key, std::string_view value) {
  Store(key, Write{SQLITE_TEXT, std::string(value)});
}

void Preferences::SetInt(std::string_view key, int value) { Store(key, Write{SQLITE_INTEGER, {}, value}); }

void Preferences::SetFloat(std::string_view key, float value) {
  Store(key, Write{SQLITE_FLOAT, {}, 0, static_cast<double>(value)});
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Lookup(
      key, SQLITE_TEXT,
      [](sqlite3_stmt* s) -> std::string {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      },
      [](const Write& w) { return w.text; }, std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return Lookup(
      key, SQLITE_INTEGER, [](sqlite3_stmt* s) -> int { return sqlite3_column_int(s, 0); },
      [](const Write& w) { return w.integer; }, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Lookup(
      key, SQLITE_FLOAT, [](sqlite3_stmt* s) -> float { return static_cast<float>(sqlite3_column_double(s, 0)); },
      [](const Write& w) { return static_cast<float>(w.real); }, defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
  const PendingWrites& pending = Pending();
  if (auto it = pending.writes.find(key); it != pending.writes.end()) return it->second.type != SQLITE_NULL;
  if (pending.deleteAll) return false;
  Statement statement = WithKey(kSelect, key);
  return statement && sqlite3_step(statement.get()) == SQLITE_ROW;
}

void Preferences::DeleteKey(std::string_view key) { Store(key, Write{}); }

void Preferences::DeleteAll() {
  PendingWrites& pending = Pending();
  pending.writes.clear();
  if (!pending.deleteAll && ApplyDeleteAll()) return;
  if (!pending.deleteAll) Debug::LogWarning("Preferences: cannot delete all keys just now; kept to retry");
  pending.deleteAll = true;
}

bool Preferences::Flush() {
  FlushPending();
  return !Pending().deleteAll && Pending().writes.empty();
}

void Preferences::Close() { TheDatabase().Close(); }

}  // namespace Engine
