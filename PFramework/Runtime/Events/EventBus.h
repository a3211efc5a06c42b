#pragma once
// A bus object with a channel per event type of its own. The channels sit in
// one table per event type (EventBusDispatcher), keyed by the bus.
#include <cstdint>
#include <unordered_map>

#include "PFramework/Runtime/Events/IEvent.h"

namespace PFramework::Runtime {

class EventBus;

class IReadOnlyEventBus {
 public:
  virtual ~IReadOnlyEventBus() = default;
  template <EventType T>
  void Subscribe(EventListener<T> listener);
  template <EventType T>
  void Unsubscribe(const EventListener<T>& listener);

 protected:
  IReadOnlyEventBus() = default;
};

class IEventBus : public IReadOnlyEventBus {
 public:
  template <EventType T>
  void Post(const T* event = nullptr);
  template <EventType T>
  void Post(const T& event) { Post<T>(&event); }
};

class EventBus final : public IEventBus {
 public:
  EventBus();
  EventBus(const EventBus&) = delete;
  EventBus& operator=(const EventBus&) = delete;

  template <EventType T, class C, class M>
  void Subscribe(C* receiver, M handler) { IReadOnlyEventBus::Subscribe<T>(EventListener<T>(receiver, handler)); }
  template <EventType T, class C, class M>
  void Unsubscribe(C* receiver, M handler) { IReadOnlyEventBus::Unsubscribe<T>(EventListener<T>(receiver, handler)); }
  using IReadOnlyEventBus::Subscribe;
  using IReadOnlyEventBus::Unsubscribe;

  // Never reused within a process, so a new bus can never inherit the
  // listeners of a dead one that happened to live at the same address.
  uint64_t serial() const { return serial_; }

 private:
  uint64_t serial_;
};

template <EventType T>
class EventBusDispatcher {
 public:
  EventBusDispatcher() = delete;

  static void Subscribe(const EventBus& bus, EventListener<T> listener) {
    auto it = s_Actions().find(bus.serial());
    if (it == s_Actions().end()) it = s_Actions().emplace(bus.serial(), detail::NewChannel<T>()).first;
    it->second.Add(std::move(listener));
  }

  static void Unsubscribe(const EventBus& bus, const EventListener<T>& listener) {
    auto it = s_Actions().find(bus.serial());
    if (it != s_Actions().end()) it->second.Remove(listener);
  }

  static void Dispatch(const EventBus& bus, const T* event) {
    auto it = s_Actions().find(bus.serial());
    // The table's nodes never move, so a listener adding a bus mid-post is safe.
    if (it != s_Actions().end()) it->second.Invoke(event);
  }

  // Buses that ever had a listener of T (entries are kept for good).
  static size_t BusCount() { return s_Actions().size(); }

 private:
  static std::unordered_map<uint64_t, EventChannel<T>>& s_Actions() {
    static std::unordered_map<uint64_t, EventChannel<T>> table;
    return table;
  }
};

template <EventType T>
void IReadOnlyEventBus::Subscribe(EventListener<T> listener) {
  EventBusDispatcher<T>::Subscribe(static_cast<const EventBus&>(*this), std::move(listener));
}
template <EventType T>
void IReadOnlyEventBus::Unsubscribe(const EventListener<T>& listener) {
  EventBusDispatcher<T>::Unsubscribe(static_cast<const EventBus&>(*this), listener);
}
template <EventType T>
void IEventBus::Post(const T* event) {
  EventBusDispatcher<T>::Dispatch(static_cast<const EventBus&>(*this), event);
}

}  // namespace PFramework::Runtime
