/*
 * Declares a button that does not know its own tab number: a tap only raises OnClick, and the
 * strip that subscribed decides which tab that means. Focus is likewise set from outside.
 */
#pragma once
// One button of the shop's tab strip: wide and bright while focused.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIShopTabItem : public PFramework::Runtime::UIButtonBase {
 public:
  void SetName(const std::string& name);
  void SetFocused(bool focused);
  Engine::Event<>& OnClick() { return _onClick; }

  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Button_OnClick() override { _onClick.Invoke(); }

 private:
  Engine::Ref<Engine::UI::Image> _imgBG;
  Engine::AssetRef<Engine::Sprite> _sprFocused;
  Engine::AssetRef<Engine::Sprite> _sprNormal;
  // Both widths are defaults that Fields can override.
  float _widthFocused = 360.0f;
  float _widthNormal = 300.0f;
  Engine::Event<> _onClick;
};

}  // namespace Game
