/*
 * Checks a key/value store kept in an SQLite file: values must survive a reopen, absent or
 * differently typed keys must give the caller's default, and a refused write must not be lost. The
 * fixture gives each test a temporary data folder, and since Preferences is reached through static
 * calls, the folder in force decides which database they use. Close() is what makes a later read
 * prove something about the file, because the connection has to be opened anew. The tests on
 * locking add a raw SQLite connection that holds a transaction open while Preferences writes.
 */
#include "Engine/Platform/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "Engine/Core/Debug.h"
#include "support/TempDataFolder.h"

namespace {

using Engine::Preferences;

class PreferencesTest : public ::testing::Test {
 protected:
  test::TempDataFolder folder_;
};

TEST_F(PreferencesTest, ValuesSurviveReopeningTheDatabase) {
  // The explicit length of 7 keeps the zero byte in the middle; built from the bare literal, the
  // view would end after "abc".
  Preferences::SetString("VantorSdk.Log.clientId", std::string_view("abc\0def", 7));
  Preferences::SetString("unicode", "\xC3\xA9t\xC3\xA9");
  Preferences::SetInt("pref_count_play", -7);
  // The largest 32-bit int: passed through a float it would come back as 2147483648.
  Preferences::SetInt("big", 2147483647);
  Preferences::SetFloat("volume", 0.1f);
  Preferences::SetInt("pref_count_play", 8);  // overwrite keeps one row

  Preferences::Close();

  EXPECT_EQ(Preferences::GetString("VantorSdk.Log.clientId"), std::string("abc\0def", 7));
  EXPECT_EQ(Preferences::GetString("unicode"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(Preferences::GetInt("pref_count_play"), 8);
  EXPECT_EQ(Preferences::GetInt("big"), 2147483647);
  // Exact equality is meant: a float widened to a double and narrowed again returns unchanged, so
  // no tolerance is needed.
  EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
}

TEST_F(PreferencesTest, MissingKeysAndOtherKindsGiveTheDefault) {
  Preferences::SetInt("count", 3);
  Preferences::SetString("name", "7");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"absent", -1, -1.5f, "none"},
      {"count", 3, -1.5f, "none"},
      {"name", -1, -1.5f, "7"},
  };
  // Kinds are not converted into each other: the int 3 under "count" is no float 3.0, and the
  // string "7" under "name" is no int 7.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(Preferences::GetInt(c.key, -1), c.asInt);
    EXPECT_EQ(Preferences::GetFloat(c.key, -1.5f), c.asFloat);
    EXPECT_EQ(Preferences::GetString(c.key, "none"), c.asString);
  }
}

TEST_F(PreferencesTest, HasDeleteAndDeleteAll) {
  Preferences::SetInt("a", 1);
  Preferences::SetString("b", "x");
  Preferences::SetFloat("c", 2.0f);
  EXPECT_TRUE(Preferences::HasKey("a"));
  EXPECT_FALSE(Preferences::HasKey("z"));

  Preferences::DeleteKey("a");
  Preferences::DeleteKey("z");  // absent: nothing happens
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_TRUE(Preferences::HasKey("b"));

  Preferences::DeleteAll();
  // Reopening shows that the rows are gone from the file too.
  Preferences::Close();
  EXPECT_FALSE(Preferences::HasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, KeysWithQuotesAreData) {
  // Pasted into the SQL text, this key would end the statement and drop the table; reading "other"
  // back shows the table still stands.
  const char* key = "x'); DROP TABLE preferences; --";
  Preferences::SetInt(key, 5);
  Preferences::SetInt("other", 6);
  EXPECT_EQ(Preferences::GetInt(key), 5);
  EXPECT_EQ(Preferences::GetInt("other"), 6);
}

TEST_F(PreferencesTest, ADamagedDatabaseIsKeptAsideAndAFreshOneStarts) {
  const auto file = folder_.root() / Preferences::FileName();
  // Must come before this test's first Preferences call, which then finds 4096 bytes without an
  // SQLite header. The temporary stream closes at the end of the statement, so the bytes are on
  // disk by then.
  std::ofstream(file, std::ios::binary) << std::string(4096, 'g');
  std::vector<std::string> warnings;
  auto listener = [&](Engine::LogType type, std::string_view message) {
    if (type != Engine::LogType::Log) warnings.emplace_back(message);
  };
  Engine::Debug::messageLogged().Add(listener);

  Preferences::SetInt("after", 1);

  // The listener refers to the local `warnings`, so it has to be gone before the test returns.
  Engine::Debug::messageLogged().Clear();
  EXPECT_EQ(Preferences::GetInt("after"), 1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("damaged"), std::string::npos);
  int aside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_.root()))
    if (entry.path().filename().string().starts_with(Preferences::FileName() + ".damaged-")) {
      ++aside;
      EXPECT_EQ(std::filesystem::file_size(entry.path()), 4096u);
    }
  EXPECT_EQ(aside, 1);
}

TEST_F(PreferencesTest, MovingTheDataFolderOpensItsOwnDatabase) {
  Preferences::SetInt("where", 1);
  {
    test::TempDataFolder other;
    EXPECT_FALSE(Preferences::HasKey("where"));
    Preferences::SetInt("where", 2);
  }
  // Back to the outer folder: reading 1 and not 2 shows that the inner write went to a separate
  // database.
  Engine::DataFolder::SetPath(folder_.root());
  EXPECT_EQ(Preferences::GetInt("where"), 1);
}

}  // namespace

namespace {

// Another process's connection to the preferences database.
class OtherConnection {
 public:
  // Opened without SQLITE_OPEN_CREATE, so the file must exist already; the tests store a value
  // through Preferences first.
  explicit OtherConnection(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
  }
  ~OtherConnection() { sqlite3_close(db_); }
  void Exec(const char* sql) { ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
  // The stored integer of `key`, or -1.
  int Stored(const char* key) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "SELECT value FROM preferences WHERE key = ?1", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key, -1, SQLITE_TRANSIENT);
    int value = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : -1;
    sqlite3_finalize(s);
    return value;
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST_F(PreferencesTest, AReaderInAnotherProcessDoesNotStopWrites) {
  Preferences::SetInt("pref_count_play", 1);
  OtherConnection reader(folder_.root() / Preferences::FileName());
  // A plain BEGIN takes no lock; the SELECT does, and keeps it until COMMIT. In SQLite's
  // rollback-journal mode such a reader would keep the write below from committing.
  reader.Exec("BEGIN; SELECT count(*) FROM preferences;");  // holds a read transaction

  Preferences::SetInt("pref_count_play", 2);
  Preferences::Close();
  EXPECT_EQ(Preferences::GetInt("pref_count_play"), 2);
  reader.Exec("COMMIT");
}

TEST_F(PreferencesTest, AWriteTheDatabaseRefusesIsKeptAndStoredLater) {
  Preferences::SetInt("a", 1);
  Preferences::SetInt("gone", 1);
  OtherConnection writer(folder_.root() / Preferences::FileName());
  writer.Exec("BEGIN IMMEDIATE");  // holds the write lock past the busy timeout

  Preferences::SetInt("a", 2);
  Preferences::SetString("b", "new");
  Preferences::DeleteKey("gone");
  // The game reads what it wrote, whatever the database holds meanwhile.
  EXPECT_EQ(Preferences::GetInt("a"), 2);
  EXPECT_EQ(Preferences::GetString("b"), "new");
  EXPECT_FALSE(Preferences::HasKey("gone"));
  EXPECT_FALSE(Preferences::Flush());

  writer.Exec("COMMIT");
  EXPECT_TRUE(Preferences::Flush());
  // Asked through the other connection, because Preferences answered 2 even while the database was
  // refusing the write.
  EXPECT_EQ(writer.Stored("a"), 2);
  // The row held 1 before the lock, so -1 shows that the postponed delete arrived as well.
  EXPECT_EQ(writer.Stored("gone"), -1);
  Preferences::Close();
  EXPECT_EQ(Preferences::GetString("b"), "new");
}

}  // namespace
