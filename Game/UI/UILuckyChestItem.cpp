/*
 * Runs one chest from closed to opened and pays out its content. The chests know nothing of each
 * other: Open posts EventUILuckChest, and each chest still closed answers by swapping its free
 * button for the advert button. Construct must supply the content before a chest opens, since Open
 * reads _config for both the display and the payout.
 */
#include "Game/UI/UILuckyChestItem.h"

#include <vector>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {
// Lets a chest lack some of its optional parts.
void Show(const Engine::Ref<Engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}
}  // namespace

void UILuckyChestItem::Fields(Engine::FieldVisitor& v) {
  v("_objOpened", _objOpened);
  v("_objOpenFree", _objOpenFree);
  v("_objOpenAd", _objOpenAd);
  v("_objChestClose", _objChestClose);
  v("_objChestOpen", _objChestOpen);
  v("_objReward", _objReward);
  v("_objRewardCoin", _objRewardCoin);
  v("_objRewardSkin", _objRewardSkin);
}

void UILuckyChestItem::Awake() {
  StaticBus<EventUILuckChest>::Subscribe(this, &UILuckyChestItem::StaticBus_LuckChest);
  if (_objOpenFree)
    if (auto* button = _objOpenFree->GetComponent<Engine::UI::Button>())
      button->onClick().Add(this, &UILuckyChestItem::BtnOpenFree_OnClick);
  if (_objOpenAd) _objOpenAd->OnReward().Add(this, &UILuckyChestItem::BtnOpenAd_OnReward);
  // Sets the closed state in full, whatever was left active in the scene or prefab.
  Show(_objOpenFree, true);
  Show(_objChestClose, true);
  if (_objOpenAd) _objOpenAd->gameObject()->SetActive(false);
  Show(_objOpened, false);
  Show(_objChestOpen, false);
  Show(_objReward, false);
}

void UILuckyChestItem::OnDestroy() {
  StaticBus<EventUILuckChest>::Unsubscribe(this, &UILuckyChestItem::StaticBus_LuckChest);
  if (_objOpenFree)
    if (auto* button = _objOpenFree->GetComponent<Engine::UI::Button>())
      button->onClick().Remove(this, &UILuckyChestItem::BtnOpenFree_OnClick);
  if (_objOpenAd) _objOpenAd->OnReward().Remove(this, &UILuckyChestItem::BtnOpenAd_OnReward);
}

void UILuckyChestItem::BtnOpenFree_OnClick() { Open(); }

void UILuckyChestItem::BtnOpenAd_OnReward(bool rewarded) {
  // A missed advert leaves the chest closed.
  if (rewarded) Open();
}

void UILuckyChestItem::Open() {
  // The content is paid once, even if a click and an advert reward both arrive.
  if (_opened) return;
  // Set before the post below, so this chest's own handler returns early and does not bring back
  // its advert button.
  _opened = true;
  Show(_objOpenFree, false);
  if (_objOpenAd) _objOpenAd->gameObject()->SetActive(false);
  Show(_objOpened, true);
  Show(_objChestOpen, true);
  Show(_objReward, true);
  Show(_objChestClose, false);
  Show(_objRewardSkin, _config.IsSkin());
  Show(_objRewardCoin, !_config.IsSkin());
  if (_config.IsSkin()) {
    if (_objRewardSkin)
      if (auto* preview = _objRewardSkin->GetComponentInChildren<UISkinPreview>(true)) preview->SetSkin(_config.Skin());
    // Outside the display checks, so the skin is granted even when there is no preview to show it.
    GameHelper::UnlockAndEquipSkin(_config.Skin());
  } else {
    if (_objRewardCoin) {
      // The amount and its drop shadow.
      std::vector<Engine::UI::Text*> texts;
      _objRewardCoin->GetComponentsInChildren(texts, true);
      for (Engine::UI::Text* text : texts) text->set_text(PFramework::Runtime::Format(s_formatCoin, _config.Coin()));
    }
    // Likewise paid without a coin label.
    DataGame::AddResourceCoin(_config.Coin());
  }
  StaticBus<EventUILuckChest>::Post();
}

void UILuckyChestItem::StaticBus_LuckChest(const EventUILuckChest*) {
  // An opened chest keeps its look when another one opens.
  if (_opened) return;
  Show(_objOpenFree, false);
  if (_objOpenAd) _objOpenAd->gameObject()->SetActive(true);
}

}  // namespace Game
