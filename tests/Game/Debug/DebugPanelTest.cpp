// The testers' debug panel: its entry code is checked against a salted hash
// and never reaches the log, the panel costs nothing until opened, the ten
// taps open it, fields edit live through the panel's model and player data
// stays edited after a save, and a bug report of a ride in progress replays
// headless to where the ride was.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ImGuiHost.h"
#include "Game/Data/DataGame.h"
#include "Game/Debug/DebugPanel.h"
#include "Game/Debug/DebugPanelCode.h"
#include "Game/Debug/FieldSheet.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/LevelObjects/Hazards/Saw.h"
#include "Game/Replay/HeadlessRide.h"
#include "Game/Replay/RideControls.h"
#include "Game/Replay/RideRecorder.h"
#include "Game/Types/GameTypes.h"
#include "Game/UI/UIButtonDebugPanel.h"
#include "PFramework/Runtime/Data/PDataMain.h"
#include "Engine/Platform/DataFolder.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "support/TempDataFolder.h"

namespace {

using Game::DebugPanel;
using Game::DebugPanelCode;

// Every line logged while it lives.
struct LogLines {
  // The log keeps a pointer to this object, so the destructor has to remove it. Otherwise a later
  // message would be delivered to an object that is gone.
  LogLines() { Engine::Debug::messageLogged().Add(this, &LogLines::Logged); }
  ~LogLines() { Engine::Debug::messageLogged().Remove(this, &LogLines::Logged); }
  // The view is copied into a string because the text behind it belongs to the caller.
  void Logged(Engine::LogType, std::string_view line) { lines.emplace_back(line); }
  std::string All() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }
  std::vector<std::string> lines;
};

TEST(DebugPanelCodeTest, OnlyTheCodeOfAWellFormedHashGetsIn) {
  // The stored text has four parts split by dollar signs: scheme, iteration count, salt and hash.
  // Matching needs no other input, as the salt and the count travel with the hash.
  const std::string stored = DebugPanelCode::Hash("4711-tester", 1000);
  ASSERT_FALSE(stored.empty());
  EXPECT_NE(stored.find("pbkdf2-sha256$1000$"), std::string::npos);
  EXPECT_EQ(stored.find("4711"), std::string::npos) << "the code is not kept in the clear";
  EXPECT_TRUE(DebugPanelCode::Matches("4711-tester", stored));
  const std::string again = DebugPanelCode::Hash("4711-tester", 1000);
  EXPECT_NE(again, stored) << "a fresh salt each time";
  EXPECT_TRUE(DebugPanelCode::Matches("4711-tester", again));

  const std::string hash = stored.substr(stored.rfind('$') + 1);
  // The salt starts at 19, the length of the scheme, its separator, the four digits of 1000 and
  // one more separator. Another number of digits in the count would move it.
  const std::string salt = stored.substr(19, stored.rfind('$') - 19);
  // The first rows vary what is typed and the rest damage the stored text. Both parts come from a
  // real hash, so a row is refused for the damage it describes. In the row that is not hex, two
  // characters are swapped for two others to keep the length right.
  struct Case {
    const char* what;
    std::string typed, stored;
  } refused[] = {
      {"a wrong code", "4711-testes", stored},
      {"a prefix of the code", "4711", stored},
      {"nothing typed", "", stored},
      {"no setting", "4711-tester", ""},
      {"another scheme", "4711-tester", "sha1$1000$" + salt + "$" + hash},
      {"no iterations", "4711-tester", "pbkdf2-sha256$0$" + salt + "$" + hash},
      {"absurd iterations", "4711-tester", "pbkdf2-sha256$99999999999$" + salt + "$" + hash},
      {"a hash cut short", "4711-tester", "pbkdf2-sha256$1000$" + salt + "$" + hash.substr(2)},
      {"not hex", "4711-tester", "pbkdf2-sha256$1000$" + salt + "$zz" + hash.substr(2)},
      {"a missing part", "4711-tester", "pbkdf2-sha256$1000$" + hash},
  };
  for (const Case& c : refused) EXPECT_FALSE(DebugPanelCode::Matches(c.typed, c.stored)) << c.what;
}

// The shipped menu scene with the panel installed, a software screen to draw
// on, and an entry code of the test's own in the SDK settings.
struct Panel : ::testing::Test {
  static constexpr const char* kCode = "7-tests-only";
  // The members exist by the time this body runs, so the deletes act on the temporary data folder.
  // The config is reset before the overrides are loaded, so nothing set by another test remains.
  Panel() {
    Game::DataGame::Delete();
    PFramework::Runtime::PDataMain::Delete();
    Game::RegisterGameTypes();
    // The device is passed as a plain pointer while device_ keeps ownership, so the destructor
    // clears it before the member goes away.
    Engine::RenderDevice::SetCurrent(device_.get());
    const std::filesystem::path overrides = data_.root() / "sdk.json";
    // Only the hash is written to the settings. The stream is a temporary that closes with the
    // statement, so LoadOverrides() finds a complete file.
    std::ofstream(overrides) << R"({"debugPanelCode": ")" << DebugPanelCode::Hash(kCode, 1000) << "\"}";
    Vantor::VantorConfig::Reset();
    std::string error;
    EXPECT_TRUE(Vantor::VantorConfig::LoadOverrides(overrides, error)) << error;
    DebugPanel::Install();
  }
  // Undoes global state that would otherwise reach the next test. This body runs before the
  // members are destroyed, so the data folder is still there for the deletes. The recorder is
  // uninstalled here too, in case a failed assertion ended a test before it did so.
  ~Panel() override {
    DebugPanel::Reset();
    Game::UIButtonDebugPanel::SetService({});
    Engine::UI::ImGuiHost::Stop();
    Engine::RenderDevice::SetCurrent(nullptr);
    Vantor::VantorConfig::Reset();
    Game::RideRecorder::Uninstall();
    Game::DataGame::Delete();
    PFramework::Runtime::PDataMain::Delete();
  }
  void LoadMenu() {
    ASSERT_TRUE(host_->LoadScene(Game::GameHelper::kMenuScene));
    host_->Step();
  }

  // Members are destroyed in reverse order, so the host ends first, then the device, and the data
  // folder last.
  test::TempDataFolder data_;
  std::unique_ptr<Engine::RenderDevice> device_ = Engine::RenderDevice::Software(1280, 720);
  // Held in an optional so that a test can end the host early, as the replay test does. The seed
  // is fixed to make runs repeatable.
  std::optional<Engine::HeadlessHost> host_{std::in_place, Engine::HostOptions{.seed = 7}};
};

TEST_F(Panel, TheTenthTapOpensItLockedAndOnlyTheRightCodeUnlocksItWithoutLoggingTheCode) {
  LoadMenu();
  EXPECT_TRUE(Engine::UI::ImGuiHost::onPanels.empty()) << "nothing of the panel before the taps";
  Engine::GameObject* button = Engine::GameObject::Create("DebugPanel");
  button->AddComponent<Engine::UI::Button>();
  button->AddComponent<Game::UIButtonDebugPanel>();
  host_->Step();
  // Raises the button's click event directly, so no pointer input or layout is involved.
  auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) button->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  };
  // Nine taps must do nothing and the tenth opens the panel, which pins the threshold from both
  // sides.
  tap(9);
  EXPECT_FALSE(DebugPanel::Shown());
  tap(1);
  ASSERT_TRUE(DebugPanel::Shown());
  EXPECT_FALSE(DebugPanel::Unlocked()) << "the code first";
  host_->Step();
  host_->Step();

  // Listening starts before the first code is entered, so refused attempts are covered as well as
  // the accepted one.
  LogLines log;
  // Nothing at all, one character short, and the right letters in the wrong case.
  for (const char* wrong : {"", "7-tests-onl", "7-TESTS-ONLY"}) EXPECT_FALSE(DebugPanel::Enter(wrong)) << wrong;
  EXPECT_FALSE(DebugPanel::Unlocked());
  EXPECT_TRUE(DebugPanel::Enter(kCode));
  EXPECT_TRUE(DebugPanel::Unlocked());
  for (int i = 0; i < 5; ++i) host_->Step();  // the unlocked panel draws its sections
  EXPECT_EQ(log.All().find(kCode), std::string::npos);
  // Looks for the beginning of the code, which also catches a shortened attempt being echoed.
  EXPECT_EQ(log.All().find("7-tests"), std::string::npos) << log.All();
  // Finding these two messages proves that the listener was hearing the panel, so the absence of
  // the code above means something.
  EXPECT_NE(log.All().find("entry code refused"), std::string::npos);
  EXPECT_NE(log.All().find("entry code accepted"), std::string::npos);

  // Closed, it draws nothing and takes no input; the eleventh tap shows it again.
  DebugPanel::Hide();
  EXPECT_TRUE(Engine::UI::ImGuiHost::onPanels.empty());
  // The count carries on from ten, so a single tap is enough this time, and the panel's set-up
  // must not run again.
  tap(1);
  EXPECT_TRUE(DebugPanel::Shown());
  EXPECT_EQ(Game::UIButtonDebugPanel::InitializeCount(), 1);
}

TEST_F(Panel, FieldsEditLiveThroughItsModelAndPlayerDataStaysEditedAfterASave) {
  LoadMenu();
  Engine::GameObject* go = Engine::GameObject::Create("Saw");
  auto* saw = go->AddComponent<Game::Saw>();
  const Engine::Json fields = Game::FieldSheet::Read(*saw);
  ASSERT_FALSE(fields.empty());
  // The first number the saw declares, doubled plus one.
  std::string numeric;
  // The field is picked at run time, so the test does not depend on what the saw calls its
  // numbers. The loop ends as soon as a name has been found.
  for (auto it = fields.begin(); it != fields.end() && numeric.empty(); ++it)
    if (it.value().is_number()) numeric = it.key();
  ASSERT_FALSE(numeric.empty()) << fields.dump();
  // Doubling and adding one gives a new value for any start but -1, and a whole number stays
  // whole: 3 becomes 7.
  const double changed = fields[numeric].get<double>() * 2 + 1;
  std::string error;
  ASSERT_TRUE(Game::FieldSheet::Write(*saw, numeric, changed, error)) << error;
  EXPECT_EQ(Game::FieldSheet::Read(*saw)[numeric].get<double>(), changed);

  struct Bad {
    const char* what;
    std::string field;
    Engine::Json value;
  } bad[] = {{"a text for a number", numeric, "fast"}, {"a field the saw lacks", "_nothing", 1}};
  // A refused write must give a reason and leave the earlier value in place, whether the type is
  // wrong or the field is unknown.
  for (const Bad& b : bad) {
    EXPECT_FALSE(Game::FieldSheet::Write(*saw, b.field, b.value, error)) << b.what;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Game::FieldSheet::Read(*saw)[numeric].get<double>(), changed) << b.what << ": left as it was";
  }

  // The saved game through the same model: a level record and a timer, then
  // a save and a fresh load, as the next launch would.
  Engine::Json game = Game::FieldSheet::Read(Game::DataGame::Instance());
  ASSERT_TRUE(game.contains("_resourceCoin")) << game.dump();
  ASSERT_TRUE(Game::FieldSheet::Write(Game::DataGame::Instance(), "_resourceCoin", 4242, error)) << error;
  EXPECT_EQ(Game::DataGame::ResourceCoin(), 4242);
  Game::DataGame::Save();
  // Dropping the block forces the next read to come from the file. Without it, 4242 could simply
  // be the value still in memory.
  Game::DataGame::Unload();
  EXPECT_EQ(Game::DataGame::ResourceCoin(), 4242);
}

TEST_F(Panel, ABugReportOfARideInProgressReplaysHeadlessToWhereTheRideWas) {
  LoadMenu();
  for (int i = 0; i < 120; ++i) host_->Step();  // the menu has used the random source
  std::string error;
  // With no ride recorded there is nothing to replay, so the result is empty and the reason is
  // given.
  EXPECT_FALSE(DebugPanel::WriteBugReport(error)) << "no ride yet";
  EXPECT_FALSE(error.empty());

  // The recorder goes in before the game scene loads, so the recording covers the ride from its
  // start.
  Game::RideRecorder::Install();
  Game::RideSetup{1}.Apply();
  ASSERT_TRUE(host_->LoadScene(Game::GameHelper::kGameScene));
  host_->Step();
  Game::RideControls controls;
  ASSERT_TRUE(controls.Attach());
  DebugPanel::Show();
  ASSERT_TRUE(DebugPanel::Enter(kCode));
  Engine::RenderDevice::SetCurrent(nullptr);  // drawing every frame in software is slow, and beside the point here
  // Throttle is held for 60 of every 80 frames and left for the last 5 of every 50. Frame lengths
  // alternate between 1/90 and 1/50 of a second, about 3.1 seconds in all, so a replay that
  // matches cannot rely on even frames.
  for (int i = 0; i < 200; ++i) {
    controls.Hold({.accelerate = i % 80 < 60, .left = i % 50 > 44});
    host_->StepFrame(i % 2 ? 1.0f / 50.0f : 1.0f / 90.0f);
  }
  // This line has to turn up in the report, which shows that the recent log is included.
  Engine::Debug::Log("a tester saw something odd here");
  const std::optional<Game::BugReport::Written> report = DebugPanel::WriteBugReport(error);
  ASSERT_TRUE(report) << error;
  EXPECT_EQ(report->folder.parent_path().parent_path(), data_.root()) << "in the data folder";
  std::ifstream text(report->report);
  const std::string body((std::istreambuf_iterator<char>(text)), {});
  for (const char* part : {"build flipride", "level index 1 (shown as 2)", "timeout (the report stopped it)", "a tester saw something odd here"})
    EXPECT_NE(body.find(part), std::string::npos) << part << " in\n" << body;
  const Game::Replay ride = Game::Replay::Load(report->replay);
  // Rules out a nearly empty recording, which could match its replay without proving much.
  EXPECT_GT(ride.StepCount(), 150u);

  // The live panel, recorder and host are ended first, so the replay cannot borrow state from the
  // ride it is meant to reproduce.
  DebugPanel::Reset();
  Game::RideRecorder::Uninstall();
  host_.reset();
  Game::RideRequest request;
  // The request points at the loaded ride, which therefore has to outlive the call.
  request.replay = &ride;
  const Game::RideRun played = Game::RideHeadless(request);
  // The report cut the ride off, so its recorded end is a timeout and not a crash or a finish.
  // Equal step counts and equal hashes then show that the replay reached the same state.
  EXPECT_EQ(played.result.outcome, Game::RideOutcome::Timeout);
  EXPECT_EQ(played.result.steps, ride.StepCount());
  EXPECT_EQ(played.result.hash, ride.hash) << "the replay ends where the ride was";
}

}  // namespace

namespace {

TEST(BugReportTest, AFolderThatCannotBeWrittenIsToldAndTwoReportsInOneSecondBothKept) {
  test::TempDataFolder data;
  Game::Replay ride;
  ride.level = 2;
  for (int i = 0; i < 10; ++i) ride.Append({.accelerate = true});
  std::string error;
  // Two reports written back to back normally share the same second, so a folder name made from
  // the time alone would collide.
  const auto first = Game::BugReport::Write(ride, "line one\n", error);
  const auto second = Game::BugReport::Write(ride, "line two\n", error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_NE(first->folder, second->folder);
  // Loading the second replay shows that it was written in full, with the same inputs as the ride
  // in memory.
  EXPECT_EQ(Game::Replay::Load(second->replay).Runs(), ride.Runs());

  // The data folder's place taken by a file: no report, and the reason.
  const std::filesystem::path blocked = data.root() / "blocked";
  // A plain file now sits where the data folder should be, so no folder can be created beneath it.
  std::ofstream(blocked) << "a file";
  Engine::DataFolder::SetPath(blocked);
  // Cleared so that the text checked below can come only from the failing call.
  error.clear();
  EXPECT_FALSE(Game::BugReport::Write(ride, "", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
