#include "Game/UI/UIGameReviveStandIn.h"

#include "Engine/Core/FieldVisitor.h"
#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UIGameReviveStandIn::Fields(Engine::FieldVisitor& v) { v("_btnRevive", _btnRevive); }

void UIGameReviveStandIn::Awake() {
  if (_btnRevive) _btnRevive->onClick().Add(this, &UIGameReviveStandIn::BtnRevive_OnClick);
}

void UIGameReviveStandIn::OnDestroy() {
  if (_btnRevive) _btnRevive->onClick().Remove(this, &UIGameReviveStandIn::BtnRevive_OnClick);
}

// The game scene again with the stored checkpoint and revive count.
void UIGameReviveStandIn::BtnRevive_OnClick() { GameHelper::ContinueGame(); }

}  // namespace Game
