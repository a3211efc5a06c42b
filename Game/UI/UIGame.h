#pragma once
// Switches the game scene's screen from the riding layer to the revive panel
// when the rider crashes, and decides what the revive will cost.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/Events/EventGameEnd.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGame : public PFramework::Runtime::MonoCached {
 public:
  // Whether the revive needs an advert, and whether the skip-level offer
  // shows, for a loss with `reviveCount` earlier revives in this level.
  struct ReviveOffer {
    bool ads = false;
    bool skip = false;
  };
  static ReviveOffer OfferFor(int reviveCount);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void StaticBus_GameEnd(const EventGameEnd* event);

 private:
  Engine::Ref<Engine::GameObject> _objRevive;
  Engine::Ref<Engine::GameObject> _objGameplay;
  float _delay = 0.5f;
  Engine::TweenHandle _tween;
};

}  // namespace Game
