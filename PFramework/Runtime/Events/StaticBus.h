#pragma once
// One process-wide channel per event type, reached without any object.
//
//   StaticBus<EventGameEnd>::Subscribe(this, &Hud::StaticBus_GameEnd);
//   StaticBus<EventGameEnd>::Post(EventGameEnd(true));
//   StaticBus<EventGameStart>::Post();           // field-less: no object
//   StaticBus<EventGameEnd>::Unsubscribe(this, &Hud::StaticBus_GameEnd);
#include "PFramework/Runtime/Events/IEvent.h"

namespace PFramework::Runtime {

template <EventType T>
class StaticBus {
 public:
  StaticBus() = delete;

  static void Subscribe(EventListener<T> listener) { s_Action().Add(std::move(listener)); }
  template <class C, class M>
  static void Subscribe(C* receiver, M handler) { Subscribe(EventListener<T>(receiver, handler)); }

  // Removes the last equal listener; nothing when there is none.
  static void Unsubscribe(const EventListener<T>& listener) { s_Action().Remove(listener); }
  template <class C, class M>
  static void Unsubscribe(C* receiver, M handler) { Unsubscribe(EventListener<T>(receiver, handler)); }

  // Calls every listener present when the post began, in subscription order.
  // A throwing listener ends the post and the exception reaches the poster.
  static void Post(const T* event = nullptr) { s_Action().Invoke(event); }
  static void Post(const T& event) { Post(&event); }

  // Listeners including the built-in one (diagnostics and tests).
  static size_t ListenerCount() { return s_Action().size(); }

 private:
  // Made on first touch, so no post ever runs before the channel exists.
  static EventChannel<T>& s_Action() {
    static EventChannel<T> channel = detail::NewChannel<T>();
    return channel;
  }
};

}  // namespace PFramework::Runtime
