#pragma once
// The base of text widgets: drives the text on its object, or the first one
// below it.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class UITextBase : public MonoCached {
 public:
  // Kept once found.
  Engine::UI::Text* Text() {
    if (!_text) _text = GetComponentInChildren<Engine::UI::Text>(true);
    return _text.get();
  }

  // Overrides call the base first.
  void Awake() override { _text = GetComponent<Engine::UI::Text>(); }

 private:
  Engine::Ref<Engine::UI::Text> _text;
};

}  // namespace PFramework::Runtime
