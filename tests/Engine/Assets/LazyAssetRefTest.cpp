// Lazily loaded asset fields: the owner reads without loading what it names,
// a misspelt name still fails at read, and a broken file fails only when
// asked for, with the file's message, and loads once mended.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/LazyAssetRef.h"
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/HeadlessHost.h"
#include "support/TempAssets.h"

namespace {

class Playlist : public Engine::ScriptableObject {
 public:
  void Fields(Engine::FieldVisitor& v) override { v("_tracks", _tracks); }
  std::vector<Engine::LazyAssetRef<Engine::Template>> _tracks;
};

struct LazyRefs : ::testing::Test {
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;

  static void SetUpTestSuite() { Engine::TypeRegistry::Register<Playlist>("Playlist"); }
  void SetUp() override {
    assets.Write("scenes/build.json", R"(["Empty"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    assets.Write("Good.template.json", R"({"name": "Good"})");
    assets.Write("Broken.template.json", R"({"name": "Broken", "components": [{"type": "NoSuchType"}]})");
    assets.Write("Other.asset.json", R"({"type": "Playlist"})");
  }
  void Open() {
    host.reset();  // a host's end forgets every asset, the next one's too
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
  }
};

TEST_F(LazyRefs, ABrokenEntryFailsOnlyWhenAskedForAndLoadsOnceMended) {
  assets.Write("List.asset.json", R"({"type": "Playlist", "_tracks": ["Good", "Broken", null]})");
  Open();
  // Reading the list does not parse the broken template, or this would throw.
  auto* list = Engine::AssetDatabase::Load<Playlist>("List");
  ASSERT_EQ(list->_tracks.size(), 3u);
  EXPECT_EQ(list->_tracks[1].name(), "Broken");

  std::string error;
  Engine::Template* good = list->_tracks[0].Load(error);
  ASSERT_NE(good, nullptr) << error;
  EXPECT_EQ(good, Engine::AssetDatabase::Load<Engine::Template>("Good")) << "one asset, however it is reached";

  EXPECT_EQ(list->_tracks[1].Load(error), nullptr);
  EXPECT_NE(error.find("Broken.template.json"), std::string::npos) << error;
  EXPECT_NE(error.find("NoSuchType"), std::string::npos) << error;

  error.clear();
  EXPECT_EQ(list->_tracks[2].Load(error), nullptr);
  EXPECT_TRUE(list->_tracks[2].empty());
  EXPECT_EQ(error, "") << "an empty slot is no error";

  assets.Write("Broken.template.json", R"({"name": "Broken"})");
  EXPECT_NE(list->_tracks[1].Load(error), nullptr) << "a failed load is tried again: " << error;
}

TEST_F(LazyRefs, BadNamesFailWhereTheyAreWritten) {
  struct Case {
    const char* tracks;
    const char* atRead;  // the read's error; null: read succeeds
    const char* atLoad;  // the first entry's load error
  } cases[] = {
      {R"(["Nope"])", "no asset is named 'Nope'", nullptr},
      {R"([7])", "an asset name", nullptr},
      {R"(["Other"])", nullptr, "asset 'Other' is of the wrong kind"},
  };
  for (const Case& c : cases) {
    assets.Write("List.asset.json", std::string(R"({"type": "Playlist", "_tracks": )") + c.tracks + "}");
    Open();
    std::string error;
    Playlist* list = dynamic_cast<Playlist*>(Engine::AssetDatabase::Find("List", error));
    if (c.atRead) {
      EXPECT_EQ(list, nullptr) << c.tracks;
      EXPECT_NE(error.find(c.atRead), std::string::npos) << error;
      continue;
    }
    ASSERT_NE(list, nullptr) << error;
    EXPECT_EQ(list->_tracks[0].Load(error), nullptr);
    EXPECT_NE(error.find(c.atLoad), std::string::npos) << error;
  }
}

}  // namespace
