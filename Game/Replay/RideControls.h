#pragma once
// The riding buttons as a bot or a replay presses them: the on-screen hold
// buttons themselves (they show pressed), so the controls post their
// snapshot as they do for a player. A button the overlay does not show (the
// first level's lesson hides some) is pressed through the same pointer
// handler it would call. A game scene without its riding overlay gets a bare
// ControlManager, the part that turns presses into input.
#include "Engine/Core/Ref.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Replay/ControlSnapshot.h"
#include "Game/UI/UIRidingButtons.h"

namespace Game {

class RideControls {
 public:
  // Finds (or adds) the scene's ControlManager; false when there is no scene yet.
  bool Attach();
  // Presses and lifts buttons so that exactly `held` are down.
  void Hold(ControlSnapshot held);
  // Holds `held` and puts it in force for the very next physics step, as the
  // controls' own post would at the next frame: replays set every step.
  void HoldNow(ControlSnapshot held);
  ControlSnapshot Held() const { return held_; }

 private:
  using Handler = void (ControlManager::*)(const ControlPanel::Data&);
  void Set(size_t button, bool held, Handler down, Handler up);

  Engine::Ref<ControlManager> controls_;
  Engine::Ref<UIRidingButtons> buttons_;
  ControlSnapshot held_;
};

}  // namespace Game
