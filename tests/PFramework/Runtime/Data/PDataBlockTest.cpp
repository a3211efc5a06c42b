/*
 * Exercises saved data blocks through two singletons, `TestBlock` and `PDataMain`, and through the
 * file that belongs to the block's name. A test changes fields in memory, triggers a write with
 * `Save` or an application pause or quit, and then judges the result by loading the block again or
 * by decoding the file. `Unload` followed by `Instance` stands in for a new launch. The in-memory
 * block and its file are separate states, so deleting or failing to write one need not change the
 * other.
 */
#include "PFramework/Runtime/Data/PDataBlock.h"

#include "DataFixture.h"
#include "Engine/Core/Application.h"
#include "Engine/Platform/DurableFile.h"
#include "Engine/Platform/Preferences.h"
#include "support/FullDisk.h"

namespace datatest {
namespace {

using Engine::Json;
using PFramework::Runtime::PDataHelper;
using PFramework::Runtime::PDataMain;
using PFramework::Runtime::PValue;

using PDataBlockTest = DataFixture;

TEST(PValueTest, RaisesOneEventOnlyOnARealChangeAfterStoring) {
  PValue<int> value(5);
  std::vector<std::pair<int, int>> heard;  // (argument, Value() while the listener runs)
  // Recording the stored value beside the argument proves the order: a notification sent before
  // storing would log {7, 5}.
  auto listener = [&](int v) { heard.emplace_back(v, value.Value()); };
  value.OnValueChanged.Add(listener);

  value.SetValue(5);
  EXPECT_TRUE(heard.empty());
  value.SetValue(7);
  value.SetValue(7);
  value.SetValue(-1);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{7, 7}, {-1, -1}}));
}

TEST_F(PDataBlockTest, FirstLaunchIsFreshThenEachLaunchLoadsTheSavedBlock) {
  EXPECT_FALSE(std::filesystem::exists(FileOf("datatest.TestBlock")));
  TestBlock& fresh = TestBlock::Instance();
  EXPECT_EQ(fresh._launches, 1);
  EXPECT_TRUE(fresh._flag.Value());
  EXPECT_TRUE(fresh._records.empty());

  fresh._ticks = 638'000'000'000'000'000;
  fresh._records[-3] = {1, "minus three"};
  fresh._records[40] = {2, "forty"};
  fresh._list = {{3, "x"}, {4, ""}};
  fresh._flag.SetValue(false);
  TestBlock::Save();
  EXPECT_TRUE(std::filesystem::exists(FileOf("datatest.TestBlock")));

  // Dropping the block makes the next `Instance` read the file. The comparisons below still read
  // `fresh`, so the unloaded object has to stay alive.
  TestBlock::Unload();
  TestBlock& loaded = TestBlock::Instance();
  // The file held 1 and `Init` added one. Reading the fields after `Init` would overwrite its
  // increment and leave 1.
  EXPECT_EQ(loaded._launches, 2);
  EXPECT_EQ(loaded._ticks, 638'000'000'000'000'000);
  EXPECT_EQ(loaded._records, fresh._records);
  EXPECT_EQ(loaded._list, fresh._list);
  EXPECT_FALSE(loaded._flag.Value());
}

TEST_F(PDataBlockTest, AFileFromAnOlderVersionGetsDefaultsForWhatItLacks) {
  // The document has one key, so the music volume must keep its default of 1. 0.25 is exact in
  // binary, which allows the comparison without a tolerance.
  WriteFile(FileOf("PFramework.Runtime.PDataMain"), Json::to_cbor(Json{{"_soundVolume", 0.25}}));
  EXPECT_EQ(PDataMain::SoundVolume(), 0.25f);
  EXPECT_EQ(PDataMain::MusicVolume(), 1.0f);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(PDataBlockTest, PausingAndQuittingSaveAndResumingDoesNot) {
  PDataMain::SetMusicVolume(0);
  const auto file = FileOf("PFramework.Runtime.PDataMain");

  Engine::Application::NotifyPause(true);
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(ReadDocument((file))["_musicVolume"], 0.0);

  PDataMain::SetMusicVolume(0.5f);  // changed while paused: a save on resuming would write it
  Engine::Application::NotifyPause(false);
  EXPECT_EQ(ReadDocument((file))["_musicVolume"], 0.0);

  Engine::Application::NotifyQuit();
  EXPECT_EQ(ReadDocument((file))["_musicVolume"], 0.5);
}

TEST_F(PDataBlockTest, AfterDeleteTheNextPauseWritesAFreshBlock) {
  PDataMain::SetSoundVolume(0);
  PValue<float>& old = PDataMain::SoundVolumeValue();
  PDataMain::Save();
  PDataMain::Delete();
  EXPECT_FALSE(std::filesystem::exists(FileOf("PFramework.Runtime.PDataMain")));
  EXPECT_EQ(old.Value(), 0.0f);  // what a screen still holds stays readable

  Engine::Application::NotifyPause(true);
  const auto saved = ReadDocument((FileOf("PFramework.Runtime.PDataMain")));
  // The default 1.0 shows that the hook wrote a new block; the deleted one still holds 0.
  EXPECT_EQ(saved["_soundVolume"], 1.0);
  EXPECT_EQ(PDataMain::SoundVolume(), 1.0f);
}

TEST_F(PDataBlockTest, DeleteAllClearsOtherSubsystemsKeysAndTheBlockFiles) {
  Engine::Preferences::SetString("VantorSdk.Log.clientId", "abc");
  Engine::Preferences::SetInt("pref_count_play", 3);
  PDataMain::SetSoundVolume(0);
  PDataMain::Save();
  PDataMain::Save();  // a backup exists too
  // A file inside a subfolder shows that clearing the root does not descend into directories.
  const auto nested = PDataHelper::RootPath() / "keep" / "inner";
  WriteFile(nested, {1, 2, 3});

  PDataHelper::DeleteAll();

  EXPECT_FALSE(Engine::Preferences::HasKey("VantorSdk.Log.clientId"));
  EXPECT_FALSE(Engine::Preferences::HasKey("pref_count_play"));
  EXPECT_TRUE(FilesStartingWith("PFramework.Runtime.PDataMain").empty());
  EXPECT_TRUE(std::filesystem::exists(nested));
  EXPECT_EQ(PDataMain::SoundVolume(), 0.0f);  // the block in memory is left as it is
}

TEST_F(PDataBlockTest, AFailedSaveInTheHookIsLoggedAndKeepsThePreviousFile) {
  PDataMain::SetSoundVolume(0.5f);
  PDataMain::Save();
  PDataMain::SetSoundVolume(0.0f);
  {
    test::FullDisk full;
    // A direct save passes the failure to its caller, while the pause hook turns the same failure
    // into a warning. That is why exactly one warning is expected below.
    EXPECT_THROW(PDataMain::Save(), std::system_error);
    Engine::Application::NotifyPause(true);
  }

  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("cannot save PFramework.Runtime.PDataMain"), std::string::npos);
  // The file still has the earlier 0.5, not the 0 that was in memory when both writes failed.
  EXPECT_EQ(ReadDocument(FileOf("PFramework.Runtime.PDataMain"))["_soundVolume"], 0.5);
}

}  // namespace
}  // namespace datatest
