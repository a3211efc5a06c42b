#pragma once
// One gift card: face down until tapped, then it turns over to show its skin,
// which a few rewarded adverts unlock (more for a Premium skin).
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Image.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Data/DataGift.h"
#include "Game/Data/SkinType.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIGiftItem : public PFramework::Runtime::UIButtonBase {
 public:
  static constexpr const char* s_formatProgress = "{0}/{1}";
  static constexpr float kFlipDuration = 0.4f;

  void Construct(SkinType type, int id, DataGift* data);
  int AdsNeeded() const { return _type == SkinType::Premium ? 5 : 3; }
  // The skin is owned, or enough adverts have been watched for it.
  bool IsUnlocked() const;
  SkinType Type() const { return _type; }
  int ID() const { return _id; }
  // Shows the card as its data stands.
  void UpdateItem();

  void BtnUnlock_OnReward(bool rewarded);

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Button_OnClick() override;

 private:
  Engine::Ref<Engine::UI::Image> _imgBG;
  Engine::Ref<UISkinPreview> _skinPreview;
  Engine::Ref<UIButtonRewardAds> _objUnlock;
  Engine::Ref<Engine::GameObject> _objUnlocked;
  Engine::AssetRef<Engine::Sprite> _sprNotRevealed;
  Engine::AssetRef<Engine::Sprite> _sprNormal;
  Engine::AssetRef<Engine::Sprite> _sprPremium;
  SkinType _type = SkinType::Coin;
  int _id = 0;
  DataGift* _data = nullptr;
  Engine::TweenHandle _tween;
};

}  // namespace Game
