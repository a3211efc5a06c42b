#pragma once
// The result view after a won run, in the menu scene: the stars earned light
// one after another with a burst and a chime, under each the time that earns
// it; the new-best badge; the continue area, with the extra-coins offer from
// the level `levelShowDoubleCoinStart` on.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animator.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIResult : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_formatStarTime = "{0}s";

  // A plausible win of the current level for a deep link to show: two
  // stars, a new best, the coins paid.
  static void SampleWin();

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void LightStar(size_t index);

  Engine::Ref<Engine::GameObject> _objNewBestTime;
  std::vector<Engine::Ref<Engine::Animator>> _stars;
  std::vector<Engine::Ref<Engine::GameObject>> _effects;
  Engine::Ref<Engine::UI::Text> _txtLevelTime1Star, _txtLevelTime2Star, _txtLevelTime3Star;
  Engine::Ref<Engine::GameObject> _objNext, _objNextAds;
  std::string _animStarOff = "star_off";
  std::string _animStarOn = "star_on";
  float _delayStart = 0.4f;
  float _delayBetween = 0.35f;
  Engine::Sequence _sequence;
};

}  // namespace Game
