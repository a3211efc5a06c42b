// The callable tweens keep: small captures inline, large ones in the tween
// pool; either way it calls, moves and releases its capture exactly once.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "Engine/Tween/TweenFunction.h"

namespace {

using Engine::TweenFunction;

// Runs one ownership script over two factories that differ only in how much they capture, so both
// kinds of storage must behave alike. Each capture holds a shared_ptr, and its use_count tells
// after each step how many captures are still alive. A second test covers sources that hold
// nothing to call.
struct Captures {
  const char* name;
  std::function<TweenFunction<int(int)>(std::shared_ptr<int>)> make;
};

const Captures kCaptures[] = {
    {"small capture", [](std::shared_ptr<int> p) { return TweenFunction<int(int)>([p](int x) { return *p + x; }); }},
    {"large capture",
     [](std::shared_ptr<int> p) {
       std::array<int, 16> pad{};
       // Pins this row to the large path: if the inline room ever grew to the size of the pad, the
       // build would stop instead of testing small storage twice.
       static_assert(sizeof(pad) > TweenFunction<int(int)>::kInline);
       return TweenFunction<int(int)>([p, pad](int x) { return *p + x + pad[0]; });
     }},
};

TEST(TweenFunction, CallsMovesAndReleasesItsCaptureOnce) {
  for (const Captures& c : kCaptures) {
    SCOPED_TRACE(c.name);
    auto shared = std::make_shared<int>(40);
    {
      TweenFunction<int(int)> f = c.make(shared);
      ASSERT_TRUE(f);
      EXPECT_EQ(f(2), 42);
      // One owner is `shared`, the other the single capture inside `f`.
      EXPECT_EQ(shared.use_count(), 2);

      TweenFunction<int(int)> moved = std::move(f);
      EXPECT_FALSE(f);  // NOLINT: a moved-from function is empty
      EXPECT_EQ(moved(3), 43);
      EXPECT_EQ(shared.use_count(), 2);

      TweenFunction<int(int)> other = c.make(shared);
      EXPECT_EQ(shared.use_count(), 3);
      other = std::move(moved);  // releases what `other` held
      EXPECT_EQ(shared.use_count(), 2);
      EXPECT_EQ(other(0), 40);

      other = nullptr;
      EXPECT_FALSE(other);
      EXPECT_EQ(shared.use_count(), 1);
      // Filled again so that the closing brace destroys a live capture; the count of 1 below then
      // tests the destructor.
      other = c.make(shared);
    }
    EXPECT_EQ(shared.use_count(), 1);
  }
}

TEST(TweenFunction, EmptySourcesStayEmpty) {
  EXPECT_FALSE(TweenFunction<void()>());
  EXPECT_FALSE(TweenFunction<void()>(nullptr));
  // An empty std::function is itself an object that could be wrapped, so emptiness has to be
  // carried over, not just null pointers.
  EXPECT_FALSE(TweenFunction<void()>(std::function<void()>()));
  void (*none)() = nullptr;
  EXPECT_FALSE(TweenFunction<void()>(none));
  EXPECT_THROW(TweenFunction<void()>()(), std::bad_function_call);
  EXPECT_TRUE(TweenFunction<void()>(std::function<void()>([] {})));
}

}  // namespace
