#include "Game/Moto/ControlPanel.h"

namespace Game {

void ControlPanel::PointerClick(const Engine::PointerEvent& data) {
  // The release at the end of a drag is no click.
  if (_isDragging) return;
  OnPointerClick.Invoke(data);
}

void ControlPanel::BeginDrag(const Engine::PointerEvent& data) {
  _isDragging = true;
  OnBeginDrag.Invoke(data);
}

void ControlPanel::EndDrag(const Engine::PointerEvent& data) {
  _isDragging = false;
  OnEndDrag.Invoke(data);
}

}  // namespace Game
