#pragma once
// Opens a popup from its template; listeners, then HandleSpawnPopup, get the
// new popup.
#include "Engine/Assets/Template.h"
#include "Engine/Core/Event.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace PFramework::Runtime {

class PopupBehaviour;

class UIButtonOpenPopup : public UIButtonBase {
 public:
  Engine::Event<PopupBehaviour*>& OnSpawnPopup() { return _onSpawnPopup; }
  void SetPopup(Engine::Template* popup) { _popup = popup; }

  void Fields(Engine::FieldVisitor& v) override {
    UIButtonBase::Fields(v);
    v("_popup", _popup);
  }

 protected:
  void Button_OnClick() override;
  virtual void HandleSpawnPopup(PopupBehaviour*) {}

 private:
  Engine::AssetRef<Engine::Template> _popup;
  Engine::Event<PopupBehaviour*> _onSpawnPopup;
};

}  // namespace PFramework::Runtime
