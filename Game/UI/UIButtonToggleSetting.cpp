/*
 * Shows a setting as a pair of objects, one for on and one for off, and flips it on click. The
 * base does the work through IsOn and SetIsOn; the switches below only tie that pair to a stored
 * value or an engine service.
 */
#include "Game/UI/UIButtonToggleSetting.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/Screen.h"
#include "Engine/Services/AdConsent.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Data/PDataMain.h"

namespace Game {

using PFramework::Runtime::PDataMain;

void UIButtonToggleSetting::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_objOn", _objOn);
  v("_objOff", _objOff);
}

void UIButtonToggleSetting::Awake() {
  UIButtonBase::Awake();
  // Sets the pair from the current setting, whatever the template left active.
  Refresh();
}

void UIButtonToggleSetting::Button_OnClick() {
  UIButtonBase::Button_OnClick();
  SetIsOn(!IsOn());
  Refresh();
}

void UIButtonToggleSetting::Refresh() {
  const bool on = IsOn();
  // Either object may be missing; the other still follows the setting.
  if (_objOn) _objOn->SetActive(on);
  if (_objOff) _objOff->SetActive(!on);
}

bool UIButtonToggleSettingMusic::IsOn() const { return PDataMain::MusicVolume() > 0.0f; }
// Only silence or full volume is written: a volume of 0.4 counts as on, goes to 0 at the first
// click and to 1 at the next.
void UIButtonToggleSettingMusic::SetIsOn(bool on) { PDataMain::SetMusicVolume(on ? 1.0f : 0.0f); }

bool UIButtonToggleSettingSound::IsOn() const { return PDataMain::SoundVolume() > 0.0f; }
void UIButtonToggleSettingSound::SetIsOn(bool on) { PDataMain::SetSoundVolume(on ? 1.0f : 0.0f); }

bool UIButtonToggleSettingVibration::IsOn() const { return DataGame::SettingsVibration(); }
void UIButtonToggleSettingVibration::SetIsOn(bool on) { DataGame::SetSettingsVibration(on); }

bool UIButtonToggleSettingFullscreen::IsOn() const { return Engine::Screen::fullScreen(); }
void UIButtonToggleSettingFullscreen::SetIsOn(bool on) { Engine::Screen::RequestFullScreen(on); }

bool UIButtonToggleSettingAds::IsOn() const { return Engine::Ads::AdConsent::CanRequestAds(); }
void UIButtonToggleSettingAds::SetIsOn(bool on) { Engine::Ads::AdConsent::SetConsent(on); }

bool UIButtonToggleSettingGhost::IsOn() const { return DataGame::SettingsGhost(); }
void UIButtonToggleSettingGhost::SetIsOn(bool on) { DataGame::SetSettingsGhost(on); }

}  // namespace Game
