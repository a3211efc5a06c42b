/*
 * Finds the button on its own object in Awake and loads a game on each click until OnDestroy
 * unhooks it; without a button it stays idle.
 */
#include "Game/Gameplay/MenuPlayButton.h"

#include "Engine/Core/GameObject.h"
#include "Game/Gameplay/GameHelper.h"

namespace Game {

void MenuPlayButton::Awake() {
  _button = GetComponent<Engine::UI::Button>();
  if (_button) _button->onClick().Add(this, &MenuPlayButton::Button_OnClick);
}

void MenuPlayButton::OnDestroy() {
  if (_button) _button->onClick().Remove(this, &MenuPlayButton::Button_OnClick);
}

void MenuPlayButton::Button_OnClick() { GameHelper::LoadGameLastest(); }

}  // namespace Game
