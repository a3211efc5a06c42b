#pragma once
// An ordered multicast list of delegates: append on add, remove the last equal
// listener on remove. Invocation walks a snapshot, so listeners may add or
// remove listeners while it runs; invoking allocates nothing.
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
    auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
    next->push_back(std::move(l));
    list_ = std::move(next);
  }
  template <class C, class M>
  void Add(C* receiver, M method) { Add(Listener(receiver, method)); }

  // Removes the last listener equal to l; returns whether one was found.
  bool Remove(const Listener& l) {
    if (!list_) return false;
    auto it = std::find(list_->rbegin(), list_->rend(), l);
    if (it == list_->rend()) return false;
    auto next = std::make_shared<List>(*list_);
    next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
    list_ = next->empty() ? nullptr : std::move(next);
    return true;
  }
  template <class C, class M>
  bool Remove(C* receiver, M method) { return Remove(Listener(receiver, method)); }

  void Clear() { list_.reset(); }
  bool empty() const { return !list_; }
  size_t size() const { return list_ ? list_->size() : 0; }

  // A throwing listener stops the walk and the exception reaches the caller.
  void Invoke(Args... args) const {
    std::shared_ptr<const List> snapshot = list_;
    if (!snapshot) return;
    for (const Listener& l : *snapshot) l(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  Event& operator+=(Listener l) { Add(std::move(l)); return *this; }
  Event& operator-=(const Listener& l) { Remove(l); return *this; }

 private:
  using List = std::vector<Listener>;
  std::shared_ptr<const List> list_;
};

}  // namespace Engine
