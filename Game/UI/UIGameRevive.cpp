#include "Game/UI/UIGameRevive.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/UI/Button.h"
#include "Game/Ads/AdsHelper.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Moto/MotoCollision.h"
#include "Game/UI/UIGameReviveCountdown.h"
#include "Game/UI/UIGameReviveReplayButton.h"
#include "PFramework/Runtime/Text/Format.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The button on the object or the first below it (the replay button sits in its slot).
Engine::UI::Button* ButtonOf(const Engine::Ref<Engine::GameObject>& object) {
  return object ? object->GetComponentInChildren<Engine::UI::Button>(true) : nullptr;
}

}  // namespace

void UIGameRevive::OpenForLoss(int loss) {
  DataGame::SetLevelReviveCount(std::max(0, loss - 1));
  if (auto* rider = Engine::GameObject::FindObjectOfType<MotoCollision>()) rider->Crash();
}

void UIGameRevive::Fields(Engine::FieldVisitor& v) {
  v("_objReviveAds", _objReviveAds);
  v("_objSkipLevel", _objSkipLevel);
  v("_objRevive", _objRevive);
  v("_objReplay", _objReplay);
  v("_objMenu", _objMenu);
  v("_evadeBanner", _evadeBanner);
  v("_txtMessage", _txtMessage);
}

void UIGameRevive::Construct(bool ads, bool skip) {
  SetActive(_objRevive, !ads);
  SetActive(_objReviveAds, ads);
  SetActive(_objSkipLevel, skip);
  SetActive(_objReplay, ads);
  // Told before the panel first wakes, so its sibling components are looked up here.
  if (auto* replay = GetComponent<UIGameReviveReplayButton>()) replay->SetEnabled(ads);
  const int checkpoint = DataGame::LevelCheckpointIndex();
  if (_txtMessage)
    _txtMessage->set_text(checkpoint > 0 ? PFramework::Runtime::Format(s_formatCheckpoint, checkpoint)
                                         : std::string(s_textFromStart));
}

void UIGameRevive::Awake() {
  _reviveCountdown = GetComponent<UIGameReviveCountdown>();
  Connect(true);
}

void UIGameRevive::OnDestroy() {
  Connect(false);
  AdsHelper::HideBanner();
}

void UIGameRevive::Connect(bool add) {
  auto wire = [add, this](const Engine::Ref<Engine::GameObject>& object, void (UIGameRevive::*handler)()) {
    Engine::UI::Button* button = ButtonOf(object);
    if (!button) return;
    if (add)
      button->onClick().Add(this, handler);
    else
      button->onClick().Remove(this, handler);
  };
  wire(_objRevive, &UIGameRevive::BtnRevive_OnClick);
  wire(_objReplay, &UIGameRevive::BtnReplay_OnClick);
  wire(_objMenu, &UIGameRevive::BtnMenu_OnClick);
  // The advert buttons answer their own clicks; the countdown stops first
  // (this panel wakes before its buttons, so it hears the click first).
  wire(_objReviveAds, &UIGameRevive::PauseCountdown);
  wire(_objSkipLevel, &UIGameRevive::PauseCountdown);
  if (UIButtonRewardAds* ads = _objReviveAds ? _objReviveAds->GetComponent<UIButtonRewardAds>() : nullptr) {
    if (add)
      ads->OnReward().Add(this, &UIGameRevive::BtnReviveAds_OnReward);
    else
      ads->OnReward().Remove(this, &UIGameRevive::BtnReviveAds_OnReward);
  }
  // A skip that earned nothing leaves the player on the panel, with its countdown.
  if (UIButtonRewardAds* skip = _objSkipLevel ? _objSkipLevel->GetComponent<UIButtonRewardAds>() : nullptr) {
    if (add)
      skip->OnReward().Add(this, &UIGameRevive::BtnSkipLevel_OnReward);
    else
      skip->OnReward().Remove(this, &UIGameRevive::BtnSkipLevel_OnReward);
  }
  if (UIGameReviveCountdown* countdown = _reviveCountdown.get()) {
    if (add)
      countdown->OnTimeOut().Add(this, &UIGameRevive::Countdown_OnTimeOut);
    else
      countdown->OnTimeOut().Remove(this, &UIGameRevive::Countdown_OnTimeOut);
  }
}

bool UIGameRevive::InterstitialOnLeave() {
  const int level = Vantor::RemoteConfig::CONFIG().levelShowInterWhenDieStart;
  return level >= 1 && DataGame::GetLevelData(level - 1, false).IsUnlocked();
}

void UIGameRevive::PauseCountdown() {
  if (_reviveCountdown) _reviveCountdown->Pause();
}

void UIGameRevive::BtnRevive_OnClick() {
  PauseCountdown();
  // Reloading keeps the checkpoint and the revive count: the run goes on from there.
  if (InterstitialOnLeave())
    AdsHelper::ShowInterstitial(&GameHelper::ContinueGame, AdsInterstitialPlacement::Level_Revive);
  else
    GameHelper::ContinueGame();
}

void UIGameRevive::BtnReviveAds_OnReward(bool rewarded) {
  if (rewarded)
    GameHelper::ContinueGame();
  else if (_reviveCountdown)
    _reviveCountdown->Unpause();
}

void UIGameRevive::BtnSkipLevel_OnReward(bool rewarded) {
  if (!rewarded && _reviveCountdown) _reviveCountdown->Unpause();
}

void UIGameRevive::Start() {
  // The banner sits at the top while the panel shows, and the panel keeps clear of it.
  if (AdsHelper::IsBannerOKToShow() && _evadeBanner) _evadeBanner->UpdateRectTransfrom();
  AdsHelper::ShowBanner(AdsViewPosition::TopCenter);
}

void UIGameRevive::BtnReplay_OnClick() {
  PauseCountdown();
  if (InterstitialOnLeave())
    AdsHelper::ShowInterstitial([] { GameHelper::LoadGame(); }, AdsInterstitialPlacement::Level_Revive);
  else
    GameHelper::LoadGame();
}

void UIGameRevive::BtnMenu_OnClick() {
  PauseCountdown();
  if (InterstitialOnLeave())
    AdsHelper::ShowInterstitial(&GameHelper::LoadMenu, AdsInterstitialPlacement::Level_Revive);
  else
    GameHelper::LoadMenu();
}

void UIGameRevive::Countdown_OnTimeOut() { GameHelper::LoadMenu(); }

}  // namespace Game
