// The best-times panel of the result view: hidden, with the card in its
// place, when no leaderboard server is configured; with one, the level's
// board as the client delivers it (the player's row in gold, long names cut,
// other boards' answers left alone) and nothing left behind for answers that
// come after the view is gone.
#include <string>

#include "Engine/Platform/Preferences.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/LevelBoard.h"
#include "Game/UI/UIResultBoard.h"
#include "HudFixture.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/Leaderboard/ServerLogger.h"
#include "support/TempDataFolder.h"

namespace hud {
namespace {

using namespace Game;

Vantor::UserInfo User(std::string id, std::string name, int64_t rank, double score) {
  Vantor::UserInfo user;
  user.userId = std::move(id);
  user.name = std::move(name);
  user.rank = rank;
  user.score = score;
  return user;
}

struct ResultBoard : HudFixture {
  ~ResultBoard() override {
    Vantor::VantorSdk::Shutdown();
  }
  void Make() {
    hud_ = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIResult"));
    host_.Step();
  }
  // A configured client that has no server to reach: answers are handed to it here.
  Vantor::ServerLogger* Online() {
    Vantor::RemotePref pref;
    pref.UserInfo = User("me", "Me", 0, 0);
    pref.Save();
    Vantor::ServerLogger::Init("wss://127.0.0.1:1");
    Vantor::VantorSdk::isInitialized = true;
    return Vantor::ServerLogger::Instance();
  }
  std::string Said(const std::string& path) { return Find<Engine::UI::Text>(path.c_str())->text(); }
  bool Gold(const std::string& path) { return Find<Engine::UI::Text>(path.c_str())->color() == Engine::Color::Hex(0xFFD45A); }

  test::TempDataFolder data;
};

TEST_F(ResultBoard, WithoutAServerNothingShowsAndTheCardStaysPut) {
  Make();
  EXPECT_FALSE(Object("Board")->activeSelf());
  const Engine::Vector2 card = Find<Engine::UI::RectTransform>("Card")->anchoredPosition();
  EXPECT_FLOAT_EQ(card.x, 0.0f);
  EXPECT_FLOAT_EQ(Object("Card")->transform()->localScale().x, 1.0f);
}

TEST_F(ResultBoard, TheLevelsBoardFillsInAsTheAnswersArrive) {
  Vantor::ServerLogger* logger = Online();
  Make();
  ASSERT_TRUE(Object("Board")->activeSelf());
  EXPECT_LT(Find<Engine::UI::RectTransform>("Card")->anchoredPosition().x, 0.0f) << "moved aside";
  EXPECT_EQ(Said("Board/Status"), UIResultBoard::s_textWaiting);
  EXPECT_EQ(Said("Board/Row1/Name"), "");

  const int32_t board = LevelBoard::BoardId(3, false);
  ASSERT_EQ(logger->OnLeaderBoard.size(), 1u);
  Vantor::SCLeaderBoard other;
  other.leaderBoardId = board + 1;
  other.userInfos = {User("x", "Elsewhere", 1, 1.0)};
  Vantor::SCLeaderBoard top;
  top.leaderBoardId = board;
  top.userInfos = {User("a", "Ann", 1, 20.5), User("me", "Me", 2, 21.375), User("b", "Bartholomew the Third", 3, 30)};
  for (const auto& deliver : logger->OnLeaderBoard) deliver(other);
  EXPECT_EQ(Said("Board/Row1/Name"), "") << "another level's board";
  for (const auto& deliver : logger->OnLeaderBoard) deliver(top);
  EXPECT_EQ(Said("Board/Row1/Name"), "1. Ann");
  EXPECT_EQ(Said("Board/Row1/Time"), "20.50s");
  EXPECT_EQ(Said("Board/Row2/Name"), "2. Me");
  EXPECT_EQ(Said("Board/Row2/Time"), "21.38s");
  EXPECT_EQ(Said("Board/Row3/Name"), "3. Bartholom...");
  EXPECT_EQ(Said("Board/Row4/Name"), "");
  EXPECT_TRUE(Gold("Board/Row2/Name"));
  EXPECT_TRUE(Gold("Board/Row2/Time"));
  EXPECT_FALSE(Gold("Board/Row1/Name"));
  EXPECT_EQ(Said("Board/Status"), "");

  Vantor::SCMyRank mine;
  mine.leaderBoardId = board;
  mine.userInfos = {User("me", "Me", 2, 21.375)};
  for (const auto& deliver : logger->OnMyRank) deliver(mine);
  EXPECT_EQ(Said("Board/MyRank"), "Your rank: #2");

  Engine::Object::DestroyImmediate(hud_);
  for (const auto& deliver : logger->OnLeaderBoard) deliver(top);  // a late answer reaches no view
  for (const auto& deliver : logger->OnMyRank) deliver(mine);
}

TEST_F(ResultBoard, AnEmptyBoardSaysSo) {
  Vantor::ServerLogger* logger = Online();
  Make();
  Vantor::SCLeaderBoard empty;
  empty.leaderBoardId = LevelBoard::BoardId(3, false);
  for (const auto& deliver : logger->OnLeaderBoard) deliver(empty);
  EXPECT_EQ(Said("Board/Status"), UIResultBoard::s_textEmpty);
}

}  // namespace
}  // namespace hud
