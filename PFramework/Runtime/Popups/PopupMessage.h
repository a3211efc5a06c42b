/*
 * Adds a single text to the inherited popup behaviour; Construct fills it, or does nothing when no
 * text is linked.
 */
#pragma once
// A notice with one text.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace PFramework::Runtime {

class PopupMessage : public PopupBehaviour {
 public:
  void Construct(const std::string& msg) {
    if (_txtContent) _txtContent->set_text(msg);
  }
  void Fields(Engine::FieldVisitor& v) override {
    // Keeps the inherited durations and close flag among the visited fields.
    PopupBehaviour::Fields(v);
    v("_txtContent", _txtContent);
  }

 private:
  Engine::Ref<Engine::UI::Text> _txtContent;
};

}  // namespace PFramework::Runtime
