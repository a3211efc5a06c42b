#include "Game/Moto/ControlPanel.h"

namespace Game {

void ControlPanel::OnPointerClick(Data& data) {
  // The release at the end of a drag is no click.
  if (_isDragging) return;
  _onPointerClick.Invoke(data);
}

void ControlPanel::OnBeginDrag(Data& data) {
  _isDragging = true;
  _onBeginDrag.Invoke(data);
}

void ControlPanel::OnEndDrag(Data& data) {
  _isDragging = false;
  _onEndDrag.Invoke(data);
}

}  // namespace Game
