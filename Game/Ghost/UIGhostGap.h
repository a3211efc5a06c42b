#pragma once
// The gap to the ghost at each checkpoint, shown on the HUD for a moment:
// the player's time there minus the ghost's, "-0.42" in green when ahead,
// "+0.42" in red when behind. Shows nothing when no ghost races.
#include <optional>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventCheckpoint.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class GhostRider;
class UILevelTime;

class UIGhostGap : public PFramework::Runtime::MonoCached {
 public:
  // "-0.42", "+1.05", "0.00": the sign says who leads.
  static std::string GapText(float seconds);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StaticBus_Checkpoint(const EventCheckpoint*);
  void Show(float gap);
  // The gap on show, or nothing.
  std::optional<std::string> Shown() const;

 private:
  Engine::Ref<Engine::GameObject> _objBadge;
  Engine::Ref<Engine::UI::Text> _txtGap;
  Engine::Ref<UILevelTime> _levelTime;
  Engine::Color _colorAhead{0.36f, 0.92f, 0.4f, 1.0f};
  Engine::Color _colorBehind{1.0f, 0.36f, 0.3f, 1.0f};
  float _showDuration = 2.0f;  // seconds of game time
  Engine::Ref<GhostRider> _ghost;
  Engine::Sequence _sequence;  // made once: a checkpoint's gap allocates nothing
};

}  // namespace Game
