#pragma once
// A rider skin drawn by the skeletal preview: the skin's own frame, helmet,
// wheels and suit colours, idling through two animations in an endless loop,
// with the flame effects of the "Char19" look.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/SkeletonGraphic.h"
#include "Game/Data/SkinEquip.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class SkinConfig;

class UISkinPreview : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* kFireSkin = "Char19";

  void SetSkin(SkinType type, int id);
  void SetSkin(const SkinEquip& skin) { SetSkin(skin.Type(), skin.ID()); }
  void SetEnabledEffect(bool enabled);
  // Found in the children on first use.
  Engine::UI::SkeletonGraphic* SkeletonGraphic();

  // The look of a skin, read from its ride template: each sprite of the bike
  // and rider where the ride places it, in drawing order.
  static Engine::UI::SkeletonSkin LookOf(const SkinConfig& config);

  void Start() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void PlayIdleLoop();

  std::vector<Engine::Ref<Engine::GameObject>> _fxFires;
  std::string _animIdle1 = "idle1";
  std::string _animIdle2 = "idle2";
  Engine::Ref<Engine::UI::SkeletonGraphic> _skeletonGraphic;
  Engine::Sequence _sequence;
};

}  // namespace Game
