#pragma once
// The rescue-skin offer, opened by the menu after a won level tied to a
// rescue skin: unlock it for an advert, or pass. Either way the opener's
// callback runs once the offer (and the new-skin popup an unlock opens) has
// closed.
#include <functional>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Game/Data/SkinEquip.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGetRescueSkin : public PFramework::Runtime::MonoCached {
 public:
  void Construct(std::function<void()> onComplete) { _onComplete = std::move(onComplete); }
  // The skin offered; by default the one tied to the level just won.
  void SetSkin(const SkinEquip& skin);
  const SkinEquip& Skin() const { return _skin; }

  void Unlock_OnReward(bool rewarded);
  void Close_OnClick();

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<UISkinPreview> _skinPreview;
  Engine::Ref<Engine::GameObject> _btnUnlock;
  Engine::Ref<Engine::UI::Button> _btnClose;
  SkinEquip _skin{SkinType::Rescue, 0};
  Engine::Ref<PFramework::Runtime::PopupBehaviour> _popup;
  std::function<void()> _onComplete;
  bool _answered = false;
};

}  // namespace Game
