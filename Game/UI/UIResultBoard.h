#pragma once
// The level's best times beside the result view, when a leaderboard server is
// configured: the top rows (the player's own in gold) and the player's rank,
// filled in as the answers arrive. The card moves aside for the panel, and
// both shrink together on a screen too narrow for them side by side. Without
// a server the panel stays hidden and the card keeps its place.
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Vantor {
struct SCLeaderBoard;
struct SCMyRank;
}  // namespace Vantor

namespace Game {

class UIResultBoard : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_formatRow = "{0}. {1}";
  static constexpr const char* s_formatTime = "{0:0.00}s";
  static constexpr const char* s_formatMyRank = "Your rank: #{0}";
  static constexpr const char* s_textWaiting = "Waiting for the server...";
  static constexpr const char* s_textEmpty = "No times yet";
  static constexpr size_t s_nameLength = 9;  // longer names are cut, so a row stays one line

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  void ShowTop(const Vantor::SCLeaderBoard& board);
  void ShowMyRank(const Vantor::SCMyRank& rank);
  // Places the card and the panel side by side, centred, for the canvas's width.
  void Layout();

  Engine::Ref<Engine::UI::RectTransform> _board, _card;
  std::vector<Engine::Ref<Engine::UI::Text>> _names, _times;
  Engine::Ref<Engine::UI::Text> _txtStatus, _txtMyRank;
  float _cardOverhang = 96.0f;  // how far the card's badges reach out past its left edge
  float _gap = 16.0f;           // between the card and the panel
  float _margin = 12.0f;        // kept free at the canvas's sides
  Engine::Color _colorRow = Engine::Color::Hex(0xFFFFFF);
  Engine::Color _colorMine = Engine::Color::Hex(0xFFD45A);
  bool _online = false;
  float _laidOutFor = -1.0f;  // the canvas width Layout() last placed them for
  Engine::Vector2 _cardPosition;  // as the template placed it
};

}  // namespace Game
