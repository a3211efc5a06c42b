#pragma once
// An ordered multicast list of delegates: append on add, remove the last equal
// listener on remove. Invocation walks a snapshot, so listeners may add or
// remove listeners while it runs; invoking allocates nothing, and neither do
// adding and removing outside an invocation once the list has had the room
// (the list is changed in place unless an invocation still walks it).
#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Core/Delegate.h"

namespace Engine {

template <class... Args>
class Event {
 public:
  using Listener = Delegate<void(Args...)>;

  void Add(Listener l) {
    Writable().push_back(std::move(l));
  }
  template <class C, class M>
  void Add(C* receiver, M method) { Add(Listener(receiver, method)); }

  // Removes the last listener equal to l; returns whether one was found.
  bool Remove(const Listener& l) {
    if (!list_) return false;
    auto it = std::find(list_->rbegin(), list_->rend(), l);
    if (it == list_->rend()) return false;
    const auto at = std::distance(it, list_->rend()) - 1;
    List& list = Writable();
    list.erase(list.begin() + at);
    return true;
  }
  template <class C, class M>
  bool Remove(C* receiver, M method) { return Remove(Listener(receiver, method)); }

  void Clear() {
    if (list_ && list_.use_count() == 1) list_->clear();
    else list_.reset();
  }
  bool empty() const { return !list_ || list_->empty(); }
  size_t size() const { return list_ ? list_->size() : 0; }

  // A throwing listener stops the walk and the exception reaches the caller.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot || snapshot->empty()) return;
    for (const Listener& l : *snapshot) l(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  Event& operator+=(Listener l) { Add(std::move(l)); return *this; }
  Event& operator-=(const Listener& l) { Remove(l); return *this; }

 private:
  using List = std::vector<Listener>;
  // The list to change: this one, unless an invocation walks it (then a copy,
  // so the walk keeps what it started with).
  List& Writable() {
    if (!list_) list_ = std::make_shared<List>();
    else if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
    return *list_;
  }
  std::shared_ptr<List> list_;
};

}  // namespace Engine
