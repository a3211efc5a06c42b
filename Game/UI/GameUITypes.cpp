/*
 * Gives interface components names that text can refer to, by handing the engine's TypeRegistry
 * one C++ class and one string per call. The function creates no component and keeps no state of
 * its own. Templates use the strings, so it has to run before a template that names one of them is
 * loaded. The include list is long because each call needs its class declared, and some classes
 * come from a header named after another one.
 */
#include "Game/UI/GameUITypes.h"

#include "Game/UI/UIRate.h"
#include "Game/UI/UIConfirm.h"
#include "Game/UI/UIButtonToggleSetting.h"
#include "Game/UI/UIKeyBindingRow.h"
#include "Game/UI/UIKeyBindings.h"
#include "Game/UI/UIMenu.h"
#include "Game/UI/UIMenuFade.h"
#include "Game/UI/UIMenuHideButton.h"
#include "Game/UI/UITextCoin.h"
#include "Game/UI/UINotification.h"
#include "Game/UI/UILevelSelection.h"
#include "Game/UI/UILevelSelectionItem.h"
#include "Game/UI/UILevelSelectionPageMark.h"
#include "Game/UI/UILevelSelectionNext.h"
#include "Game/UI/UILoading.h"
#include "Game/UI/UILuckySpin.h"
#include "Game/UI/UILuckySpinButtons.h"
#include "Game/UI/UILuckySpinItem.h"
#include "Game/UI/UILuckySpinWheel.h"
#include "Game/UI/UIChallenge.h"
#include "Game/UI/UIChallengeItem.h"
#include "Game/UI/UIChallengeMilestone.h"
#include "Game/UI/UIChallengeMilestonePrize.h"
#include "Game/UI/UITextTimeCountdownHMS.h"
#include "Engine/Core/TypeRegistry.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/UIButtonChangeCheckpoint.h"
#include "Game/UI/UIButtonMenu.h"
#include "Game/UI/UIButtonNextLevel.h"
#include "Game/UI/UIButtonPause.h"
#include "Game/UI/UIButtonReplay.h"
#include "Game/UI/UIButtonSkipLevelAds.h"
#include "Game/UI/UIButtonResume.h"
#include "Game/UI/UIFinishBanner.h"
#include "Game/UI/UIFlip.h"
#include "Game/UI/UIGame.h"
#include "Game/UI/UIGameRevive.h"
#include "Game/UI/UIGameReviveCountdown.h"
#include "Game/UI/UIGameReviveReplayButton.h"
#include "Game/UI/UIGameplay.h"
#include "Game/UI/UIGetCoinx2.h"
#include "Game/UI/UILevelTime.h"
#include "Game/UI/UIPause.h"
#include "Game/UI/UIResult.h"
#include "Game/UI/UIResultBoard.h"
#include "Game/UI/UIResultReward.h"
#include "Game/UI/UIRidingButtons.h"
#include "Game/UI/UIGetNewSkin.h"
#include "Game/UI/UIGetRescueSkin.h"
#include "Game/UI/UILuckyChest.h"
#include "Game/UI/UIGift.h"
#include "Game/UI/UIMenuCharacter.h"
#include "Game/UI/UIShopOverview.h"
#include "Game/UI/UIShopSkin.h"
#include "Game/UI/UIShopSkinItem.h"
#include "Game/UI/UIShopSkinPreview.h"
#include "Game/UI/UIShopTab.h"
#include "Game/UI/UIShopTabItem.h"
#include "Game/UI/UISkinPreview.h"
#include "Game/UI/UITextLevel.h"
#include "Game/UI/UITextFinishReward.h"
#include "Game/UI/UITextStarCount.h"
#include "Game/UI/UITextTimeResult.h"
#include "Game/UI/UITutorial.h"
#include "Game/UI/UIButtonAddCoin.h"
#include "Game/UI/UIButtonDebugPanel.h"
#include "Game/UI/UIButtonDebugPopup.h"
#include "Game/UI/UIButtonLog.h"
#include "Game/UI/UIButtonToggleDebug.h"
#include "Game/UI/UIButtonUnlockAll.h"
#include "Game/UI/UITransparent.h"

namespace Game {

// Each string repeats its class name, but the compiler checks only the class, not the spelling: a
// typo still builds and registers a name that no template uses. When a class is renamed, either
// keep the string or change the templates with it. A new component needs its include above and one
// line here. No call uses the result of an earlier one.
void RegisterGameUITypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<UIGame>("UIGame");
  TypeRegistry::Register<UIGameplay>("UIGameplay");
  TypeRegistry::Register<UILevelTime>("UILevelTime");
  TypeRegistry::Register<UIFlip>("UIFlip");
  TypeRegistry::Register<UIFinishBanner>("UIFinishBanner");
  TypeRegistry::Register<UITutorial>("UITutorial");
  TypeRegistry::Register<UIPause>("UIPause");
  // The run's buttons are separate classes over shared base behaviour, so the name a template
  // gives decides which Button_OnClick answers the press.
  TypeRegistry::Register<UIButtonPause>("UIButtonPause");
  TypeRegistry::Register<UIButtonReplay>("UIButtonReplay");
  TypeRegistry::Register<UIButtonMenu>("UIButtonMenu");
  TypeRegistry::Register<UIButtonResume>("UIButtonResume");
  TypeRegistry::Register<UITextLevel>("UITextLevel");
  TypeRegistry::Register<UITextTimeResult>("UITextTimeResult");
  TypeRegistry::Register<UIRidingButtons>("UIRidingButtons");
  TypeRegistry::Register<UISkinPreview>("UISkinPreview");
  TypeRegistry::Register<UIGetNewSkin>("UIGetNewSkin");
  TypeRegistry::Register<UIGetRescueSkin>("UIGetRescueSkin");
  TypeRegistry::Register<UILuckyChest>("UILuckyChest");
  // No include above carries this name; the declaration arrives with another header of the list.
  // The same goes for UIGiftItem below.
  TypeRegistry::Register<UILuckyChestItem>("UILuckyChestItem");
  TypeRegistry::Register<UIGift>("UIGift");
  TypeRegistry::Register<UIGiftItem>("UIGiftItem");
  TypeRegistry::Register<UIMenuCharacter>("UIMenuCharacter");
  TypeRegistry::Register<UIShopTab>("UIShopTab");
  TypeRegistry::Register<UIShopTabItem>("UIShopTabItem");
  TypeRegistry::Register<UIShopOverview>("UIShopOverview");
  TypeRegistry::Register<UIShopSkin>("UIShopSkin");
  TypeRegistry::Register<UIShopSkinItem>("UIShopSkinItem");
  TypeRegistry::Register<UIShopSkinPreview>("UIShopSkinPreview");
  TypeRegistry::Register<UIGameRevive>("UIGameRevive");
  TypeRegistry::Register<UIGameReviveCountdown>("UIGameReviveCountdown");
  TypeRegistry::Register<UIGameReviveReplayButton>("UIGameReviveReplayButton");
  TypeRegistry::Register<UIResult>("UIResult");
  TypeRegistry::Register<UIResultBoard>("UIResultBoard");
  TypeRegistry::Register<UITextFinishReward>("UITextFinishReward");
  TypeRegistry::Register<UITextStarCount>("UITextStarCount");
  TypeRegistry::Register<UIButtonNextLevel>("UIButtonNextLevel");
  // One registration serves both directions: the step is the field _delta, set per button, so
  // stepping back needs no class of its own.
  TypeRegistry::Register<UIButtonChangeCheckpoint>("UIButtonChangeCheckpoint");
  // Comes from Game/Toast, not Game/UI, and is a different class from UINotification, which has
  // its own line further down.
  TypeRegistry::Register<UINotificationText>("UINotificationText");
  TypeRegistry::Register<UIButtonSkipLevelAds>("UIButtonSkipLevelAds");
  TypeRegistry::Register<UIResultReward>("UIResultReward");
  TypeRegistry::Register<UIGetCoinx2>("UIGetCoinx2");
  TypeRegistry::Register<UIMenu>("UIMenu");
  TypeRegistry::Register<UIMenuFade>("UIMenuFade");
  TypeRegistry::Register<UIMenuHideButton>("UIMenuHideButton");
  TypeRegistry::Register<UITextCoin>("UITextCoin");
  TypeRegistry::Register<UINotification>("UINotification");
  TypeRegistry::Register<UILevelSelection>("UILevelSelection");
  TypeRegistry::Register<UILevelSelectionItem>("UILevelSelectionItem");
  TypeRegistry::Register<UILevelSelectionPageMark>("UILevelSelectionPageMark");
  TypeRegistry::Register<UILevelSelectionNext>("UILevelSelectionNext");
  TypeRegistry::Register<UILoading>("UILoading");
  TypeRegistry::Register<UILuckySpin>("UILuckySpin");
  TypeRegistry::Register<UILuckySpinWheel>("UILuckySpinWheel");
  TypeRegistry::Register<UILuckySpinItem>("UILuckySpinItem");
  // The spin buttons are three classes, not one with a mode, so a template chooses between them by
  // name alone.
  TypeRegistry::Register<UILuckySpinButtonFree>("UILuckySpinButtonFree");
  TypeRegistry::Register<UILuckySpinButtonCoin>("UILuckySpinButtonCoin");
  TypeRegistry::Register<UILuckySpinButtonAds>("UILuckySpinButtonAds");
  // Both countdown texts need a line, as registering one class does not make a related one
  // available by name.
  TypeRegistry::Register<UITextTimeCountdown>("UITextTimeCountdown");
  TypeRegistry::Register<UITextTimeCountdownHMS>("UITextTimeCountdownHMS");
  TypeRegistry::Register<UIRate>("UIRate");
  TypeRegistry::Register<UIConfirm>("UIConfirm");
  // The six setting switches share the base UIButtonToggleSetting, which is left out here: it
  // handles the click and the refresh, while each switch supplies its setting through IsOn and
  // SetIsOn. A further switch needs its own line, or templates cannot name it.
  TypeRegistry::Register<UIButtonToggleSettingMusic>("UIButtonToggleSettingMusic");
  TypeRegistry::Register<UIButtonToggleSettingSound>("UIButtonToggleSettingSound");
  TypeRegistry::Register<UIButtonToggleSettingVibration>("UIButtonToggleSettingVibration");
  TypeRegistry::Register<UIButtonToggleSettingFullscreen>("UIButtonToggleSettingFullscreen");
  TypeRegistry::Register<UIButtonToggleSettingAds>("UIButtonToggleSettingAds");
  TypeRegistry::Register<UIButtonToggleSettingGhost>("UIButtonToggleSettingGhost");
  TypeRegistry::Register<UIKeyBindings>("UIKeyBindings");
  TypeRegistry::Register<UIKeyBindingRow>("UIKeyBindingRow");
  TypeRegistry::Register<UIChallenge>("UIChallenge");
  TypeRegistry::Register<UIChallengeItem>("UIChallengeItem");
  TypeRegistry::Register<UIChallengeMilestone>("UIChallengeMilestone");
  TypeRegistry::Register<UIChallengeMilestonePrize>("UIChallengeMilestonePrize");
  // Registered itself, unlike the base of the setting switches: its IsOn and SetIsOn work on a
  // plain field, so it is a complete switch whose state goes with the object. The three after it
  // override that pair to reach a game flag.
  TypeRegistry::Register<UIButtonToggleDebug>("UIButtonToggleDebug");
  TypeRegistry::Register<UIButtonToggleCheatInter>("UIButtonToggleCheatInter");
  TypeRegistry::Register<UIButtonToggleTutorial>("UIButtonToggleTutorial");
  TypeRegistry::Register<UIButtonToggleUITransparent>("UIButtonToggleUITransparent");
  TypeRegistry::Register<UIButtonAddCoin>("UIButtonAddCoin");
  // Adds nothing to its base class, yet needs the line so that a template can ask for it by name.
  TypeRegistry::Register<UIButtonLog>("UIButtonLog");
  TypeRegistry::Register<UIButtonUnlockAllLevel>("UIButtonUnlockAllLevel");
  TypeRegistry::Register<UIButtonUnlockAllSkin>("UIButtonUnlockAllSkin");
  // Both debug buttons count taps per instance, but the panel's service and its set-up flag are
  // static and shared by all its buttons.
  TypeRegistry::Register<UIButtonDebugPanel>("UIButtonDebugPanel");
  TypeRegistry::Register<UIButtonDebugPopup>("UIButtonDebugPopup");
  TypeRegistry::Register<UITransparent>("UITransparent");
}

}  // namespace Game
