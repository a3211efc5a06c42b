#pragma once
// One action of the controls popup: its name, a key cap for every key and
// button bound to it, and, while it waits for the player's key, the prompt
// in their place. A click asks the popup to listen for this action.
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIKeyBindingRow : public PFramework::Runtime::UIButtonBase {
 public:
  const std::string& Action() const { return _action; }
  void SetAction(std::string action) { _action = std::move(action); }
  // Shows the action's controls again (after any change of bindings).
  void Refresh();
  void SetListening(bool listening);
  bool IsListening() const { return _listening; }
  // The names on the caps, in order (what the player reads).
  std::vector<std::string> CapNames() const;
  Engine::UI::RectTransform* Keys() const { return _keys.get(); }

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Button_OnClick() override;

 private:
  std::string _action;
  Engine::Ref<Engine::UI::RectTransform> _keys;
  Engine::Ref<Engine::GameObject> _prompt;
  Engine::AssetRef<Engine::Template> _keyCap;
  bool _listening = false;
};

}  // namespace Game
