/*
 * Hands out object templates from one shared catalogue through static accessors. Each accessor
 * goes through Get to the shared instance and reads a slot that Fields has exposed for filling. A
 * new role needs three matching edits: a slot, a line in Fields and an accessor.
 */
#pragma once
// The object templates the game creates by role: effects, backgrounds, the
// game scene's on-screen layer and popups. An empty slot reads null.
#include <vector>

#include "Engine/Assets/Template.h"
#include "Game/Data/Catalogue.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"

namespace Game {

// The slots are private and have no setters, so other code can read a template but can change a
// slot only through Fields.
class PrefabFactory : public PFramework::Runtime::ScriptableObjectSingleton<PrefabFactory> {
 public:
  using Slot = Engine::AssetRef<Engine::Template>;

  // Gives the template, not an object made from it; the caller must check for null before creating
  // anything.
  static Engine::Template* FXTNTExplosion() { return Get()._fxTNTExplosion.get(); }
  static Engine::Template* FXItemRocketCollected() { return Get()._fxItemRocketCollected.get(); }
  static Engine::Template* FXWheelLanding() { return Get()._fxWheelLanding.get(); }
  static Engine::Template* FXMotoExplosion() { return Get()._fxMotoExplosion.get(); }
  // Returns the list by reference, without a copy. Check that it is not empty, and that the chosen
  // slot is filled, before using an entry.
  static const std::vector<Slot>& Backgrounds() { return Get()._backgrounds; }
  // The game scene's on-screen layer (riding buttons, timer, pause, revive panel).
  static Engine::Template* UIGame() { return Get()._uiGame.get(); }
  static Engine::Template* UINotificationText() { return Get()._uiNotificationText.get(); }
  static Engine::Template* UIPopupConfirm() { return Get()._uiPopupConfirm.get(); }
  static Engine::Template* UIPopupRate() { return Get()._uiPopupRate.get(); }
  static Engine::Template* UIPopupGetNewSkin() { return Get()._uiPopupGetNewSkin.get(); }
  static Engine::Template* UIPopupGetRescueSkin() { return Get()._uiPopupGetRescueSkin.get(); }
  static Engine::Template* UIPopupGetCoin() { return Get()._uiPopupGetCoin.get(); }
  static Engine::Template* UIPopupLuckyChest() { return Get()._uiPopupLuckyChest.get(); }
  static Engine::Template* UIPopupDebug() { return Get()._uiPopupDebug.get(); }

  // A slot left out here would stay empty, since nothing else in the class assigns one.
  void Fields(Engine::FieldVisitor& v) override {
    v("_fxTNTExplosion", _fxTNTExplosion);
    v("_fxItemRocketCollected", _fxItemRocketCollected);
    v("_fxWheelLanding", _fxWheelLanding);
    v("_fxMotoExplosion", _fxMotoExplosion);
    v("_backgrounds", _backgrounds);
    v("_uiGame", _uiGame);
    v("_uiNotificationText", _uiNotificationText);
    v("_uiPopupConfirm", _uiPopupConfirm);
    v("_uiPopupRate", _uiPopupRate);
    v("_uiPopupGetNewSkin", _uiPopupGetNewSkin);
    v("_uiPopupGetRescueSkin", _uiPopupGetRescueSkin);
    v("_uiPopupGetCoin", _uiPopupGetCoin);
    v("_uiPopupLuckyChest", _uiPopupLuckyChest);
    v("_uiPopupDebug", _uiPopupDebug);
  }

 private:
  // The one route to the instance, so the accessors all read the same slots.
  static PrefabFactory& Get() { return Catalogue<PrefabFactory>(); }

  Slot _fxTNTExplosion;
  Slot _fxItemRocketCollected;
  Slot _fxWheelLanding;
  Slot _fxMotoExplosion;
  std::vector<Slot> _backgrounds;
  Slot _uiGame;
  Slot _uiNotificationText;
  Slot _uiPopupConfirm;
  Slot _uiPopupRate;
  Slot _uiPopupGetNewSkin;
  Slot _uiPopupGetRescueSkin;
  Slot _uiPopupGetCoin;
  Slot _uiPopupLuckyChest;
  Slot _uiPopupDebug;
};

}  // namespace Game
