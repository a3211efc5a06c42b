/*
 * Turns a checkpoint event into a coloured text on a badge that hides itself again. The handler
 * asks the ghost for the gap at that checkpoint; showing it sets the text and restarts one
 * reusable sequence, whose end switches the badge off. The ghost is looked up once, in Start, and
 * without one the handler returns early.
 */
#include "Game/Ghost/UIGhostGap.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "Game/Ghost/GhostRider.h"
#include "Game/UI/UILevelTime.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

std::string UIGhostGap::GapText(float seconds) {
  // Rounds to hundredths before the sign is chosen, so -0.004 reads "0.00" with no sign.
  const long long cents = std::llround(static_cast<double>(seconds) * 100.0);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : cents > 0 ? "+" : "",
                std::llabs(cents) / 100, std::llabs(cents) % 100);
  return buffer;
}

void UIGhostGap::Fields(Engine::FieldVisitor& v) {
  v("_objBadge", _objBadge);
  v("_txtGap", _txtGap);
  v("_levelTime", _levelTime);
  v("_colorAhead", _colorAhead);
  v("_colorBehind", _colorBehind);
  v("_showDuration", _showDuration);
}

void UIGhostGap::Awake() {
  StaticBus<EventCheckpoint>::Subscribe(this, &UIGhostGap::StaticBus_Checkpoint);
  if (_objBadge) _objBadge->SetActive(false);
  // The callback holds its own reference to the badge rather than this object, and tests it before
  // use.
  Engine::Ref<Engine::GameObject> badge = _objBadge;
  _sequence = Engine::Tweens::NewSequence();
  _sequence.AppendInterval(_showDuration);
  _sequence.AppendCallback([badge] {
    if (badge) badge->SetActive(false);
  });
  // Show restarts the same sequence for each gap, so it must outlive its first run; OnDestroy
  // kills it.
  _sequence.SetAutoKill(false);
  _sequence.Pause();
}

// The scene's ghost has been made by now (the game scene's objects wake before the HUD is built).
void UIGhostGap::Start() { _ghost = Engine::GameObject::FindObjectOfType<GhostRider>(); }

void UIGhostGap::OnDestroy() {
  StaticBus<EventCheckpoint>::Unsubscribe(this, &UIGhostGap::StaticBus_Checkpoint);
  _sequence.Kill();
}

void UIGhostGap::StaticBus_Checkpoint(const EventCheckpoint*) {
  const GhostRider* ghost = _ghost.get();
  const UILevelTime* time = _levelTime.get();
  if (!ghost || !time) return;
  // Posted before the count is raised: the count so far is this checkpoint's place.
  if (const std::optional<float> gap = ghost->GapAt(DataGame::LevelCheckpointIndex(), time->Time())) Show(*gap);
}

void UIGhostGap::Show(float gap) {
  Engine::UI::Text* text = _txtGap.get();
  Engine::GameObject* badge = _objBadge.get();
  if (!text || !badge) return;
  text->set_text(GapText(gap));
  // Judged on the same rounded hundredths as the text, so a gap that reads "0.00" takes the ahead
  // colour.
  text->set_color(std::llround(static_cast<double>(gap) * 100.0) <= 0 ? _colorAhead : _colorBehind);
  badge->SetActive(true);
  // A checkpoint reached while the badge still shows starts the interval afresh.
  _sequence.Restart();
}

std::optional<std::string> UIGhostGap::Shown() const {
  const Engine::GameObject* badge = _objBadge.get();
  const Engine::UI::Text* text = _txtGap.get();
  if (!badge || !text || !badge->activeSelf()) return std::nullopt;
  return text->text();
}

}  // namespace Game
