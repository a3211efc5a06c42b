#pragma once
// One slot on the lucky-spin wheel: a skin preview (with a halo for a Premium
// skin) and "Skin", or a coin picture that grows with the amount and the amount.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/UI/UILuckySpinItemConfig.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UISkinPreview;

class UILuckySpinItem : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* kSkinText = "Skin";
  static constexpr const char* kCoinFormat = "{0:n0}";

  void Construct(const UILuckySpinItemConfig& config);
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::UI::Text> _text;
  Engine::Ref<UISkinPreview> _skinPreview;
  Engine::Ref<Engine::UI::Image> _image;
  Engine::Ref<Engine::GameObject> _halo;
  Engine::AssetRef<Engine::Sprite> _coin1, _coin2, _coin3, _coin4;
  Engine::Sprite* _coinDefault = nullptr;  // the authored picture, for small amounts
};

}  // namespace Game
