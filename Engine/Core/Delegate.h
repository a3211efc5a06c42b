#pragma once
// A callable with identity. Two delegates built afresh from the same receiver
// and member function compare equal, so a listener can unsubscribe without
// keeping the object it subscribed with (as C# delegates do).
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  // A member function of a receiver: equal to any other delegate of the same pair.
  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  Delegate(C* receiver, M method) : receiver_(const_cast<void*>(static_cast<const void*>(receiver))) {
    static_assert(sizeof(M) <= sizeof(storage_), "member function pointer too large");
    std::memcpy(storage_, &method, sizeof(M));
    invoke_ = [](void* r, const unsigned char* s, Args... args) -> R {
      M m;
      std::memcpy(&m, s, sizeof(M));
      return (static_cast<C*>(r)->*m)(std::forward<Args>(args)...);
    };
  }

  // A plain function: equal to any other delegate of the same function.
  Delegate(R (*fn)(Args...)) {  // NOLINT: implicit like a C# method group
    std::memcpy(storage_, &fn, sizeof(fn));
    invoke_ = [](void*, const unsigned char* s, Args... args) -> R {
      R (*f)(Args...);
      std::memcpy(&f, s, sizeof(f));
      return f(std::forward<Args>(args)...);
    };
  }

  // Any other callable: equal only to copies of this delegate.
  template <class F>
    requires(!std::is_convertible_v<F, R (*)(Args...)> && std::is_invocable_r_v<R, F&, Args...> &&
             !std::is_same_v<std::decay_t<F>, Delegate>)
  Delegate(F&& f) : closure_(std::make_shared<std::function<R(Args...)>>(std::forward<F>(f))) {  // NOLINT
    receiver_ = closure_.get();
    invoke_ = [](void* r, const unsigned char*, Args... args) -> R {
      return (*static_cast<std::function<R(Args...)>*>(r))(std::forward<Args>(args)...);
    };
  }

  R operator()(Args... args) const { return invoke_(receiver_, storage_, std::forward<Args>(args)...); }
  explicit operator bool() const { return invoke_ != nullptr; }
  const void* receiver() const { return receiver_; }

  bool operator==(const Delegate& o) const {
    return invoke_ == o.invoke_ && receiver_ == o.receiver_ && std::memcmp(storage_, o.storage_, sizeof(storage_)) == 0;
  }

 private:
  using Invoker = R (*)(void*, const unsigned char*, Args...);
  void* receiver_ = nullptr;
  Invoker invoke_ = nullptr;
  alignas(void*) unsigned char storage_[2 * sizeof(void*)] = {};
  std::shared_ptr<std::function<R(Args...)>> closure_;
};

}  // namespace Engine
