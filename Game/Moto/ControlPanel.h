#pragma once
// The hit area of one riding button. It forwards the pointer notifications the
// interface toolkit delivers for its rectangle to whoever registered.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Input/PointerEvent.h"

namespace Game {

class ControlPanel : public Engine::Behaviour {
 public:
  using Callback = Engine::Event<const Engine::PointerEvent&>;

  Callback OnPointerClick;
  Callback OnPointerDown;
  Callback OnPointerUp;
  Callback OnPointerEnter;
  Callback OnPointerExit;
  Callback OnBeginDrag;
  Callback OnDrag;
  Callback OnEndDrag;

  // Notifications from the interface toolkit.
  void PointerClick(const Engine::PointerEvent& data);
  void PointerDown(const Engine::PointerEvent& data) { OnPointerDown.Invoke(data); }
  void PointerUp(const Engine::PointerEvent& data) { OnPointerUp.Invoke(data); }
  void PointerEnter(const Engine::PointerEvent& data) { OnPointerEnter.Invoke(data); }
  void PointerExit(const Engine::PointerEvent& data) { OnPointerExit.Invoke(data); }
  void BeginDrag(const Engine::PointerEvent& data);
  void Drag(const Engine::PointerEvent& data) { OnDrag.Invoke(data); }
  void EndDrag(const Engine::PointerEvent& data);

  bool IsDragging() const { return _isDragging; }

 private:
  bool _isDragging = false;
};

}  // namespace Game
