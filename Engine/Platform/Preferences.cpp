#include "Engine/Platform/Preferences.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/DurableFile.h"

namespace Engine {

namespace {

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
    // FULL: a committed write is on disk before the call returns.
    const char* setup =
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

// Runs a statement to its end; in autocommit mode that is one transaction.
void Run(Statement statement, std::string_view what) {
  if (!statement) return;
  if (sqlite3_step(statement.get()) != SQLITE_DONE) LogSqlError(what, sqlite3_db_handle(statement.get()));
}

constexpr const char* kUpsert =
    "INSERT INTO preferences (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelect = "SELECT value FROM preferences WHERE key = ?1";

// The stored value of `key` when it is of SQLite type `type`.
template <class T, class Read>
T Lookup(std::string_view key, int type, Read read, T fallback) {
  Statement statement = WithKey(kSelect, key);
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return fallback;
  if (sqlite3_column_type(statement.get(), 0) != type) return fallback;
  return read(statement.get());
}

}  // namespace

void Preferences::SetString(std::string_view key, std::string_view value) {
  Statement statement = WithKey(kUpsert, key);
  if (statement)
    sqlite3_bind_text(statement.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  Run(std::move(statement), "cannot store " + std::string(key));
}

void Preferences::SetInt(std::string_view key, int value) {
  Statement statement = WithKey(kUpsert, key);
  if (statement) sqlite3_bind_int(statement.get(), 2, value);
  Run(std::move(statement), "cannot store " + std::string(key));
}

void Preferences::SetFloat(std::string_view key, float value) {
  Statement statement = WithKey(kUpsert, key);
  if (statement) sqlite3_bind_double(statement.get(), 2, static_cast<double>(value));
  Run(std::move(statement), "cannot store " + std::string(key));
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  return Lookup(
      key, SQLITE_TEXT,
      [](sqlite3_stmt* s) -> std::string {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 0)));
      },
      std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  return Lookup(
      key, SQLITE_INTEGER, [](sqlite3_stmt* s) -> int { return sqlite3_column_int(s, 0); }, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  return Lookup(
      key, SQLITE_FLOAT, [](sqlite3_stmt* s) -> float { return static_cast<float>(sqlite3_column_double(s, 0)); },
      defaultValue);
}

bool Preferences::HasKey(std::string_view key) {
  Statement statement = WithKey(kSelect, key);
  return statement && sqlite3_step(statement.get()) == SQLITE_ROW;
}

void Preferences::DeleteKey(std::string_view key) {
  Run(WithKey("DELETE FROM preferences WHERE key = ?1", key), "cannot delete " + std::string(key));
}

void Preferences::DeleteAll() {
  Database& database = TheDatabase();
  if (!database.Get()) return;
  Run(database.Prepare("DELETE FROM preferences"), "cannot delete all keys");
}

void Preferences::Close() { TheDatabase().Close(); }

}  // namespace Engine
