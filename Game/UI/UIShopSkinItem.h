#pragma once
// One skin in the shop's grid: its preview on a card, a padlock while it is
// neither owned nor worn, a tick on the worn one, a frame on the selected one.
// A tap selects it for the large preview, and wears it when it is owned.
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Game/Data/SkinEquip.h"
#include "Game/Events/EventUIShopSkin.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIShopSkinItem : public PFramework::Runtime::UIButtonBase {
 public:
  void Construct(SkinType type, int id);
  void UpdateView();
  const SkinEquip& Skin() const { return _skin; }

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void StaticBus_UIShopSkin(const EventUIShopSkin* event);

 protected:
  void Button_OnClick() override;

 private:
  bool Owned() const;

  Engine::Ref<Engine::UI::Image> _imgBG;
  Engine::Ref<Engine::GameObject> _objLocked;
  Engine::Ref<Engine::GameObject> _objSelected;
  Engine::Ref<Engine::GameObject> _objFocused;
  Engine::Ref<UISkinPreview> _playerPreview;
  Engine::AssetRef<Engine::Sprite> _sprNormal;
  Engine::AssetRef<Engine::Sprite> _sprPremium;
  Engine::Color _colorLocked{0.55f, 0.58f, 0.66f, 1.0f};
  SkinEquip _skin;
};

}  // namespace Game
