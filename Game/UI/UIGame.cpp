/*
 * Reacts to the end of a run: the riding layer goes at once, and after a loss the revive panel
 * follows a short delay later. The offer is worked out from the losses counted so far, given to
 * the panel while it is still hidden, and only then is the count raised for the next loss.
 */
#include "Game/UI/UIGame.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "Game/UI/UIGameRevive.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIGame::Fields(Engine::FieldVisitor& v) {
  v("_objRevive", _objRevive);
  v("_objGameplay", _objGameplay);
  v("_delay", _delay);
}

void UIGame::Awake() {
  if (_objGameplay) _objGameplay->SetActive(true);
  if (_objRevive) _objRevive->SetActive(false);
  StaticBus<EventGameEnd>::Subscribe(this, &UIGame::StaticBus_GameEnd);
}

void UIGame::OnDestroy() {
  StaticBus<EventGameEnd>::Unsubscribe(this, &UIGame::StaticBus_GameEnd);
  // The delayed call captures this object, so it must not outlive it.
  _tween.Kill();
}

UIGame::ReviveOffer UIGame::OfferFor(int reviveCount) {
  const Vantor::RemoteConfig& config = Vantor::RemoteConfig::CONFIG();
  // Level numbers in the remote values count from 1.
  const bool lateLevelUnlocked =
      config.levelReviveAdsStart >= 1 && DataGame::GetLevelData(config.levelReviveAdsStart - 1, false).IsUnlocked();
  // With 2 free revives and the late level still locked, counts 0 and 1 are free, 2 needs an
  // advert, and 3 adds the skip offer. Once the late level is unlocked, adverts apply from count
  // 0, but the skip still waits for 3. A start level below 1 turns the late-level rule off.
  return {.ads = reviveCount >= config.levelReviveFreeCount || lateLevelUnlocked,
          .skip = reviveCount >= config.levelReviveFreeCount + 1};
}

void UIGame::StaticBus_GameEnd(const EventGameEnd* event) {
  if (_objGameplay) _objGameplay->SetActive(false);
  if (event->IsWin()) return;

  // Drops a reveal still pending from an earlier loss, so only one is ever waiting.
  _tween.Kill();
  // Real time, so the panel appears even while the game is paused.
  _tween = Engine::Tweens::DelayedCall(
      _delay,
      [this] {
        if (_objRevive) _objRevive->SetActive(true);
      },
      true);
  const int reviveCount = DataGame::LevelReviveCount();
  const ReviveOffer offer = OfferFor(reviveCount);
  if (_objRevive) {
    if (auto* revive = _objRevive->GetComponent<UIGameRevive>()) revive->Construct(offer.ads, offer.skip);
  }
  // Stored even when there is no panel to show, so each loss counts towards the next offer.
  DataGame::SetLevelReviveCount(reviveCount + 1);
}

}  // namespace Game
