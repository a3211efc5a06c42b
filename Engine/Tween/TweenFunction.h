#pragma once
// The callable a tween keeps for its getter, setter and callbacks. Captures
// up to kInline bytes (a few pointers, handles and a vector, as the game's
// callbacks hold) live inside it; larger ones go to the tween pool, so no
// tween allocates for its callables once the pool is warm. Move-only.
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "Engine/Tween/TweenPool.h"

namespace Engine {

template <class Signature>
class TweenFunction;

template <class R, class... Args>
class TweenFunction<R(Args...)> {
 public:
  static constexpr std::size_t kInline = 32;

  TweenFunction() = default;
  TweenFunction(std::nullptr_t) {}  // NOLINT: like std::function

  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TweenFunction> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
  TweenFunction(F&& f) {  // NOLINT: made from any callable, as std::function is
    using Stored = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored> ||
                  requires(const Stored& s) { static_cast<bool>(s); }) {
      if (!f) return;  // an empty function or a null pointer stays empty
    }
    if constexpr (kFits<Stored>) {
      ::new (static_cast<void*>(buffer_)) Stored(std::forward<F>(f));
      ops_ = &Inline<Stored>::kOps;
    } else {
      static_assert(alignof(Stored) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
      void* block = TweenPool::Take(sizeof(Stored));
      Stored* stored;
      try {
        stored = ::new (block) Stored(std::forward<F>(f));
      } catch (...) {
        TweenPool::Give(block, sizeof(Stored));
        throw;
      }
      ::new (static_cast<void*>(buffer_)) Stored*(stored);
      ops_ = &Pooled<Stored>::kOps;
    }
  }

  TweenFunction(TweenFunction&& o) noexcept : ops_(o.ops_) {
    if (ops_) ops_->move(o.buffer_, buffer_);
    o.ops_ = nullptr;
  }
  TweenFunction& operator=(TweenFunction&& o) noexcept {
    if (this != &o) {
      reset();
      ops_ = o.ops_;
      if (ops_) ops_->move(o.buffer_, buffer_);
      o.ops_ = nullptr;
    }
    return *this;
  }
  TweenFunction& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }
  TweenFunction(const TweenFunction&) = delete;
  TweenFunction& operator=(const TweenFunction&) = delete;
  ~TweenFunction() { reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  R operator()(Args... args) const {
    if (!ops_) throw std::bad_function_call();
    return ops_->call(const_cast<unsigned char*>(buffer_), std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*call)(void* self, Args&&... args);
    void (*move)(void* from, void* to) noexcept;  // leaves `from` destroyed
    void (*destroy)(void* self) noexcept;
  };

  // The callable itself in the buffer, or in a pool block the buffer points to.
  template <class F>
  static constexpr bool kFits = sizeof(F) <= kInline && alignof(F) <= alignof(void*) &&
                                std::is_nothrow_move_constructible_v<F>;

  template <class F>
  struct Inline {
    static F& Get(void* self) { return *std::launder(static_cast<F*>(self)); }
    static constexpr Ops kOps{
        [](void* self, Args&&... args) -> R { return std::invoke(Get(self), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept {
          ::new (to) F(std::move(Get(from)));
          Get(from).~F();
        },
        [](void* self) noexcept { Get(self).~F(); }};
  };

  template <class F>
  struct Pooled {
    static F*& Get(void* self) { return *std::launder(static_cast<F**>(self)); }
    static constexpr Ops kOps{
        [](void* self, Args&&... args) -> R { return std::invoke(*Get(self), std::forward<Args>(args)...); },
        [](void* from, void* to) noexcept { ::new (to) F*(Get(from)); },
        [](void* self) noexcept {
          F* f = Get(self);
          f->~F();
          TweenPool::Give(f, sizeof(F));
        }};
  };

  void reset() noexcept {
    if (ops_) ops_->destroy(buffer_);
    ops_ = nullptr;
  }

  alignas(void*) unsigned char buffer_[kInline];
  const Ops* ops_ = nullptr;
};

// Callbacks of tweens and sequences.
using TweenCallback = TweenFunction<void()>;

}  // namespace Engine
