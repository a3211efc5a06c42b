#pragma once
// A selectable that raises onClick when a press is released over it while it
// is interactable.
#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<>& onClick() { return onClick_; }
  void OnPointerClick(PointerEventData& e) override;

 private:
  Event<> onClick_;
};

}  // namespace Engine::UI
