#pragma once
// Stand-in for the revive panel shown after a crash, until the full panel
// (countdown, advert revive, skip level) replaces it: continue from the last
// checkpoint, replay the level from its start, or go to the menu. It is told
// the same offer the full panel will be, and keeps it for that panel.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGameReviveStandIn : public PFramework::Runtime::MonoCached {
 public:
  // Called on a lost run before the panel shows. Without adverts every revive is free.
  void Construct(bool ads, bool skip) {
    _ads = ads;
    _skip = skip;
  }
  bool Ads() const { return _ads; }
  bool Skip() const { return _skip; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void BtnRevive_OnClick();

 private:
  Engine::Ref<Engine::UI::Button> _btnRevive;
  bool _ads = false;
  bool _skip = false;
};

}  // namespace Game
