#include "Game/UI/UIResultBoard.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/LevelBoard.h"
#include "PFramework/Runtime/Text/Format.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/Leaderboard/ServerLogger.h"

namespace Game {

namespace {

std::string MyUserId() {
  const Vantor::ServerLogger* logger = Vantor::ServerLogger::Instance();
  return logger && logger->remotePref().UserInfo ? logger->remotePref().UserInfo->userId : std::string();
}

// Cut at a character boundary: names are UTF-8.
std::string Shortened(const std::string& name, size_t length) {
  size_t characters = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (characters++ == length) return name.substr(0, i) + "...";
  }
  return name;
}

}  // namespace

void UIResultBoard::Fields(Engine::FieldVisitor& v) {
  v("_board", _board);
  v("_card", _card);
  v("_names", _names);
  v("_times", _times);
  v("_txtStatus", _txtStatus);
  v("_txtMyRank", _txtMyRank);
  v("_cardOverhang", _cardOverhang);
  v("_gap", _gap);
  v("_margin", _margin);
  v("_colorRow", _colorRow);
  v("_colorMine", _colorMine);
}

void UIResultBoard::Awake() {
  _online = Vantor::VantorSdk::isInitialized && Vantor::ServerLogger::Instance() && _board && _card;
  if (_board) _board->gameObject()->SetActive(_online);
  if (!_online) return;
  _cardPosition = _card->anchoredPosition();
  Layout();
  for (auto& text : _names)
    if (text) text->set_text("");
  for (auto& text : _times)
    if (text) text->set_text("");
  if (_txtStatus) _txtStatus->set_text(s_textWaiting);
  if (_txtMyRank) _txtMyRank->set_text("");

  // The SDK keeps its listeners for good: they must not outlive this view.
  Engine::Ref<UIResultBoard> self = this;
  const int boardId = LevelBoard::BoardId(DataGame::LevelIndex(), DataGame::LevelChallenge());
  Vantor::VantorSdk::GetTopRank(boardId, static_cast<int>(_names.size()), {},
                                [self, boardId](const Vantor::SCLeaderBoard* board) {
                                  if (self && board && board->leaderBoardId == boardId) self->ShowTop(*board);
                                });
  Vantor::VantorSdk::GetMyRank(boardId, {}, [self, boardId](const Vantor::SCMyRank* rank) {
    if (self && rank && rank->leaderBoardId == boardId) self->ShowMyRank(*rank);
  });
}

void UIResultBoard::Update() {
  if (_online) Layout();
}

void UIResultBoard::Layout() {
  const Engine::UI::RectTransform* canvas = _card->parentRect();
  if (!canvas || canvas->rect().width == _laidOutFor) return;
  const float width = _laidOutFor = canvas->rect().width;
  const Engine::Vector2 card = _card->sizeDelta(), board = _board->sizeDelta();
  const float left = card.x * 0.5f + _cardOverhang;  // from the card's centre to the group's left end
  const float group = left + card.x * 0.5f + _gap + board.x;
  const float scale = std::clamp((width - 2.0f * _margin) / group, 0.1f, 1.0f);
  const float cardX = -0.5f * group * scale + left * scale;
  _card->set_anchoredPosition({cardX, _cardPosition.y});
  _card->transform()->set_localScale({scale, scale, 1});
  // Bottoms aligned: the panel is the shorter of the two.
  _board->set_anchoredPosition({cardX + (card.x * 0.5f + _gap + board.x * 0.5f) * scale,
                                _cardPosition.y - (card.y - board.y) * 0.5f * scale});
  _board->transform()->set_localScale({scale, scale, 1});
}

void UIResultBoard::ShowTop(const Vantor::SCLeaderBoard& board) {
  const std::string me = MyUserId();
  for (size_t i = 0; i < _names.size(); ++i) {
    Engine::UI::Text* name = _names[i].get();
    Engine::UI::Text* time = i < _times.size() ? _times[i].get() : nullptr;
    if (i >= board.userInfos.size()) {
      if (name) name->set_text("");
      if (time) time->set_text("");
      continue;
    }
    const Vantor::UserInfo& user = board.userInfos[i];
    const Engine::Color color = user.userId == me ? _colorMine : _colorRow;
    if (name) {
      name->set_text(PFramework::Runtime::Format(s_formatRow, user.rank,
                                                 Shortened(user.name.empty() ? user.userId : user.name, s_nameLength)));
      name->set_color(color);
    }
    if (time) {
      time->set_text(PFramework::Runtime::Format(s_formatTime, static_cast<float>(user.score)));
      time->set_color(color);
    }
  }
  if (_txtStatus) _txtStatus->set_text(board.userInfos.empty() ? s_textEmpty : "");
}

void UIResultBoard::ShowMyRank(const Vantor::SCMyRank& rank) {
  const std::string me = MyUserId();
  for (const Vantor::UserInfo& user : rank.userInfos)
    if (user.userId == me && _txtMyRank) _txtMyRank->set_text(PFramework::Runtime::Format(s_formatMyRank, user.rank));
}

}  // namespace Game
