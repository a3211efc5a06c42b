// Asset files from outside: only regular files within the size and nesting
// bounds are read, and every refusal names the file and the reason.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Engine/Assets/AssetDatabase.h"
#include "support/TempAssets.h"

namespace {

// Opens that many arrays and closes them again: Nested(2) is "[[]]", so the innermost pair sits
// exactly at the given depth.
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(AssetFileLimitsTest, OnlyBoundedRegularFilesAreRead) {
  test::TempAssets assets;
  assets.Write("ok.json", R"({"a": [1, 2]})");
  assets.Write("deepest.json", Nested(Engine::kMaxAssetDepth));
  // One level past the bound, where the file before it sits on it. These files follow
  // kMaxAssetDepth, but the expected text below spells out 64, so a changed bound must be changed
  // there too.
  assets.Write("too-deep.json", Nested(Engine::kMaxAssetDepth + 1));
  assets.Write("very-deep.json", Nested(400000));
  // The brackets take the file two bytes over the limit at a nesting of one, so only its size can
  // refuse it.
  assets.Write("too-large.json", "[" + std::string(Engine::kMaxAssetBytes, ' ') + "]");
  // A plain open of a FIFO for reading blocks until a writer comes, so this case would hang rather
  // than fail.
  ASSERT_EQ(::mkfifo((assets.root() / "fifo.json").c_str(), 0600), 0);

  struct Case {
    const char* file;
    const char* error;  // empty: it reads
  } cases[] = {
      {"ok.json", ""},
      {"deepest.json", ""},
      {"too-deep.json", "nested deeper than 64 levels"},
      {"very-deep.json", "nested deeper than 64 levels"},
      {"too-large.json", "larger than"},
      {"fifo.json", "not a regular file"},
      {"missing.json", "cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::filesystem::path file = assets.root() / c.file;
    if (!*c.error) {
      EXPECT_NO_THROW(Engine::ReadJsonFile(file));
      continue;
    }
    try {
      Engine::ReadJsonFile(file);
      ADD_FAILURE() << "read";
    } catch (const Engine::LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
