/*
 * Reads, flips and recolours through the virtual IsOn and SetIsOn, so a derived switch overrides
 * only that pair.
 */
#include "Game/UI/UIButtonToggleDebug.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Game/Data/DataGame.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

void UIButtonToggleDebug::Awake() {
  UIButtonBase::Awake();
  // Colours the button from the stored flag before the first click.
  Recolour();
}

void UIButtonToggleDebug::Button_OnClick() {
  SetIsOn(!IsOn());
  // Asks IsOn again, so the colour shows what was really stored.
  Recolour();
}

void UIButtonToggleDebug::Recolour() {
  // Without an Image the switch still flips, only unseen.
  if (auto* image = gameObject()->GetComponent<Engine::UI::Image>())
    image->set_color(IsOn() ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1));
}

bool UIButtonToggleCheatInter::IsOn() const { return Vantor::RemoteConfig::CONFIG().adsCheatInter; }
void UIButtonToggleCheatInter::SetIsOn(bool on) { Vantor::RemoteConfig::CONFIG().adsCheatInter = on; }

bool UIButtonToggleTutorial::IsOn() const { return DataGame::TutorialDone(); }
void UIButtonToggleTutorial::SetIsOn(bool on) { DataGame::SetTutorialDone(on); }

bool UIButtonToggleUITransparent::IsOn() const { return DataGame::UITransparent(); }
void UIButtonToggleUITransparent::SetIsOn(bool on) { DataGame::SetUITransparent(on); }

}  // namespace Game
