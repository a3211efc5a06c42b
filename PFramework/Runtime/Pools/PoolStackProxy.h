#pragma once
// The idle store of a pool, last in first out: an ordinary stack, or a
// thread-safe one for pools shared between threads.
#include <algorithm>
#include <mutex>
#include <vector>

namespace PFramework::Runtime {

template <class T>
class IPoolStackProxy {
 public:
  virtual ~IPoolStackProxy() = default;
  virtual int Count() const = 0;
  virtual void Clear() = 0;
  virtual bool Contains(const T& item) const = 0;
  virtual void Push(T item) = 0;
  // False, with `result` left empty, when the store is empty.
  virtual bool TryPop(T& result) = 0;
};

template <class T>
class PoolStackProxy final : public IPoolStackProxy<T> {
 public:
  PoolStackProxy() = default;
  explicit PoolStackProxy(int defaultCapacity) { stack_.reserve(static_cast<size_t>(std::max(0, defaultCapacity))); }

  int Count() const override { return static_cast<int>(stack_.size()); }
  void Clear() override { stack_.clear(); }
  bool Contains(const T& item) const override { return std::find(stack_.begin(), stack_.end(), item) != stack_.end(); }
  void Push(T item) override { stack_.push_back(std::move(item)); }
  bool TryPop(T& result) override {
    if (stack_.empty()) {
      result = T{};
      return false;
    }
    result = std::move(stack_.back());
    stack_.pop_back();
    return true;
  }

 private:
  std::vector<T> stack_;
};

// Every operation holds one short lock; Contains looks at the store as it
// stands at the call.
template <class T>
class ConcurrentPoolStackProxy final : public IPoolStackProxy<T> {
 public:
  int Count() const override {
    std::lock_guard lock(mutex_);
    return static_cast<int>(stack_.size());
  }
  void Clear() override {
    std::lock_guard lock(mutex_);
    stack_.clear();
  }
  bool Contains(const T& item) const override {
    std::lock_guard lock(mutex_);
    return std::find(stack_.begin(), stack_.end(), item) != stack_.end();
  }
  void Push(T item) override {
    std::lock_guard lock(mutex_);
    stack_.push_back(std::move(item));
  }
  bool TryPop(T& result) override {
    std::lock_guard lock(mutex_);
    if (stack_.empty()) {
      result = T{};
      return false;
    }
    result = std::move(stack_.back());
    stack_.pop_back();
    return true;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<T> stack_;
};

}  // namespace PFramework::Runtime
