#pragma once
// The marker every event record carries, and the listener type of a channel.
#include <type_traits>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Event.h"

namespace PFramework::Runtime {

// Event records derive from this; bus operations accept nothing else.
class IEvent {
 protected:
  ~IEvent() = default;
};

template <class T>
concept EventType = std::is_base_of_v<IEvent, T>;

// A listener reads the event during the call and never keeps the pointer.
// Field-less events are posted with no object, so their listeners get null.
template <EventType T>
using EventListener = Engine::Delegate<void(const T*)>;

// A channel's listener list: copy-on-write, remove the last equal listener,
// and a post walks the list it read at its start.
template <EventType T>
using EventChannel = Engine::Event<const T*>;

namespace detail {
// The built-in listener every channel starts with, so a post never tests for
// an empty list. Nothing outside can name it, so it is never removed.
template <EventType T>
void IgnoreEvent(const T*) {}

template <EventType T>
EventChannel<T> NewChannel() {
  EventChannel<T> channel;
  channel.Add(EventListener<T>(&IgnoreEvent<T>));
  return channel;
}
}  // namespace detail

}  // namespace PFramework::Runtime
