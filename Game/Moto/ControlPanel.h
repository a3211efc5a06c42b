/*
 * Relays pointer notifications to listener lists, one list per kind of notification, with the
 * event data passed on as const. Down, up, enter, exit and drag go straight through. Click is the
 * exception: it depends on the drag flag, which OnBeginDrag and OnEndDrag keep. ControlManager
 * registers for down and up only.
 */
#pragma once
// The hit area of one riding button. It forwards the pointer notifications the
// interface toolkit delivers for its rectangle to whoever registered.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/UI/EventHandlers.h"

namespace Game {

class ControlPanel : public Engine::Behaviour,
                     public Engine::UI::IPointerClickHandler,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::IPointerEnterHandler,
                     public Engine::UI::IPointerExitHandler,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
 public:
  using Data = Engine::UI::PointerEventData;
  using Callback = Engine::Event<const Data&>;
  using Listener = Callback::Listener;

  // A listener is handed in by value and moved into the list. Removal looks for an equal one, so
  // the caller must build it from the same object and method it added, as ControlManager::Connect
  // does.
  void AddOnPointerClick(Listener l) { _onPointerClick.Add(std::move(l)); }
  void RemoveOnPointerClick(const Listener& l) { _onPointerClick.Remove(l); }
  void AddOnPointerDown(Listener l) { _onPointerDown.Add(std::move(l)); }
  void RemoveOnPointerDown(const Listener& l) { _onPointerDown.Remove(l); }
  void AddOnPointerUp(Listener l) { _onPointerUp.Add(std::move(l)); }
  void RemoveOnPointerUp(const Listener& l) { _onPointerUp.Remove(l); }
  void AddOnPointerEnter(Listener l) { _onPointerEnter.Add(std::move(l)); }
  void RemoveOnPointerEnter(const Listener& l) { _onPointerEnter.Remove(l); }
  void AddOnPointerExit(Listener l) { _onPointerExit.Add(std::move(l)); }
  void RemoveOnPointerExit(const Listener& l) { _onPointerExit.Remove(l); }
  void AddOnBeginDrag(Listener l) { _onBeginDrag.Add(std::move(l)); }
  void RemoveOnBeginDrag(const Listener& l) { _onBeginDrag.Remove(l); }
  void AddOnDrag(Listener l) { _onDrag.Add(std::move(l)); }
  void RemoveOnDrag(const Listener& l) { _onDrag.Remove(l); }
  void AddOnEndDrag(Listener l) { _onEndDrag.Add(std::move(l)); }
  void RemoveOnEndDrag(const Listener& l) { _onEndDrag.Remove(l); }

  // Notifications from the interface toolkit.
  void OnPointerClick(Data& data) override;
  // Not filtered by the drag flag: a press that turns into a drag still reports its down and up,
  // which hold buttons rely on.
  void OnPointerDown(Data& data) override { _onPointerDown.Invoke(data); }
  void OnPointerUp(Data& data) override { _onPointerUp.Invoke(data); }
  void OnPointerEnter(Data& data) override { _onPointerEnter.Invoke(data); }
  void OnPointerExit(Data& data) override { _onPointerExit.Invoke(data); }
  void OnBeginDrag(Data& data) override;
  void OnDrag(Data& data) override { _onDrag.Invoke(data); }
  void OnEndDrag(Data& data) override;

  // True from the start of a drag until its end. The flag changes before the drag listeners run,
  // so a begin listener already reads true and an end listener already reads false.
  bool IsDragging() const { return _isDragging; }

 private:
  Callback _onPointerClick, _onPointerDown, _onPointerUp, _onPointerEnter, _onPointerExit, _onBeginDrag, _onDrag,
      _onEndDrag;
  // Mutes clicks while set. This works because the click of a release comes before the end of the
  // drag; in the other order the flag would be clear already.
  bool _isDragging = false;
};

}  // namespace Game
