#pragma once
// The key-value preferences store: text, whole-number and decimal values by
// key, in one SQLite database in the data folder (WAL journal). Every write
// is its own transaction, on disk when the call returns, or kept to retry. A key holds one kind of value;
// reading it as another kind gives the default.
#include <string>
#include <string_view>

namespace Engine {

class Preferences {
 public:
  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Every key of every subsystem.
  static void DeleteAll();

  // Writes the database refused (held by another process past the busy
  // timeout, a full disk) are kept, read back as if stored, and retried with
  // the next write. This retries them now (the data blocks' saves call it);
  // whether all are stored.
  static bool Flush();

  // The database file (in the current data folder).
  static std::string FileName() { return "preferences.sqlite"; }
  // Closes the database; the next call opens it again (tests, moving the data folder).
  static void Close();
};

}  // namespace Engine
