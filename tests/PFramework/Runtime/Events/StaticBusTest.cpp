// Delivery order, identity removal and changes during a post, on the static
// bus and on bus objects alike.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PFramework/Runtime/Events/EventBus.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace {

using PFramework::Runtime::EventBus;
using PFramework::Runtime::EventBusDispatcher;
using PFramework::Runtime::EventListener;
using PFramework::Runtime::IEvent;
using PFramework::Runtime::StaticBus;

// Shared log of deliveries in the order they happen. Handlers append to it and tests compare it
// whole, so a wrong order fails as surely as a missing call.
std::vector<std::string> g_calls;

// Each test uses its own event types, since channels live for the process.
template <int N>
struct Ping final : IEvent {
  int value = 0;
};
// Has the same layout as `Ping` under another type, so channels that were told apart by anything
// less than the type would mix the two.
template <int N>
struct LookAlike final : IEvent {
  int value = 0;
};

template <class E>
struct Listener {
  std::string name;
  // Writes "A:7" for an event with value 7 and "A:-" for a null pointer, which is what handlers
  // receive from a `Post` without an argument.
  void StaticBus_Ping(const E* e) { g_calls.push_back(name + (e ? ":" + std::to_string(e->value) : ":-")); }
};

// Returns a new listener object at each call, so unsubscribing through it works only if listeners
// compare by receiver and handler.
template <class E>
EventListener<E> Of(Listener<E>& l) { return EventListener<E>(&l, &Listener<E>::StaticBus_Ping); }

class StaticBusTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
};

TEST_F(StaticBusTest, PostWithNobodySubscribedDoesNothing) {
  StaticBus<Ping<0>>::Post();
  StaticBus<Ping<0>>::Post(Ping<0>{});
  EXPECT_TRUE(g_calls.empty());
  EXPECT_EQ(StaticBus<Ping<0>>::ListenerCount(), 1u);  // only the built-in one
}

TEST_F(StaticBusTest, SubscribeAndUnsubscribeSequences) {
  // Each case runs on its own channel; "+X" subscribes, "-X" unsubscribes a
  // listener built afresh from the same receiver and handler.
  struct Case {
    const char* name;
    std::vector<std::string> ops;
    std::vector<std::string> delivered;
  };
  const std::vector<Case> cases = {
      {"order of subscription", {"+A", "+B", "+C"}, {"A:7", "B:7", "C:7"}},
      {"twice subscribed is called twice", {"+A", "+A"}, {"A:7", "A:7"}},
      {"one unsubscribe leaves one of two", {"+A", "+A", "-A"}, {"A:7"}},
      {"the last equal listener goes", {"+A", "+B", "+A", "-A"}, {"A:7", "B:7"}},
      {"never subscribed changes nothing", {"+A", "-B"}, {"A:7"}},
      {"unsubscribing more often than subscribed", {"+A", "-A", "-A", "+B"}, {"B:7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_calls.clear();
    Listener<Ping<1>> a{"A"}, b{"B"}, cc{"C"};
    // The second character of an operation selects the receiver; anything other than A or B means
    // C.
    auto pick = [&](char n) -> Listener<Ping<1>>& { return n == 'A' ? a : n == 'B' ? b : cc; };
    for (const std::string& op : c.ops) {
      auto listener = Of(pick(op[1]));
      if (op[0] == '+') {
        StaticBus<Ping<1>>::Subscribe(listener);
      } else {
        StaticBus<Ping<1>>::Unsubscribe(listener);
      }
    }
    Ping<1> e;
    e.value = 7;
    StaticBus<Ping<1>>::Post(e);
    EXPECT_EQ(g_calls, c.delivered);
    // The cases share one channel: take every listener back out.
    for (char n : {'A', 'B', 'C'}) {
      size_t before = 0;
      // One unsubscribe removes one entry, so a listener subscribed twice needs two rounds, and a
      // further round that leaves the count unchanged ends the loop.
      do {
        before = StaticBus<Ping<1>>::ListenerCount();
        StaticBus<Ping<1>>::Unsubscribe(Of(pick(n)));
      } while (StaticBus<Ping<1>>::ListenerCount() < before);
    }
    // Fatal on purpose: a listener left behind would add calls to the cases that follow. The one
    // that remains is the built-in listener.
    ASSERT_EQ(StaticBus<Ping<1>>::ListenerCount(), 1u);
  }
}

// A listener that changes the channel while a post is under way.
struct Mutator {
  // Not owned, and read only when `subscribeOther` is true, so the self-removing form can leave it
  // null.
  Listener<Ping<2>>* other = nullptr;
  int calls = 0;
  bool subscribeOther = false;
  void Handle(const Ping<2>*) {
    ++calls;
    if (subscribeOther) {
      StaticBus<Ping<2>>::Subscribe(Of(*other));
    } else {
      StaticBus<Ping<2>>::Unsubscribe(this, &Mutator::Handle);
    }
  }
};

TEST_F(StaticBusTest, ChangesDuringAPostTakeEffectFromTheNextPost) {
  Listener<Ping<2>> after{"after"};
  Mutator selfRemover;
  StaticBus<Ping<2>>::Subscribe(&selfRemover, &Mutator::Handle);
  StaticBus<Ping<2>>::Subscribe(Of(after));
  // The self-remover is called first and takes itself out before `after` has had its turn. A post
  // that walked the live list could skip `after` at this point.
  StaticBus<Ping<2>>::Post();
  EXPECT_EQ(selfRemover.calls, 1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"after:-"}));  // still reached in this post
  StaticBus<Ping<2>>::Post();
  EXPECT_EQ(selfRemover.calls, 1);

  g_calls.clear();
  // With `after` gone and the self-remover already out, the adder below is the only test listener
  // on the channel.
  StaticBus<Ping<2>>::Unsubscribe(Of(after));
  Listener<Ping<2>> added{"added"};
  Mutator adder{&added, 0, true};
  StaticBus<Ping<2>>::Subscribe(&adder, &Mutator::Handle);
  StaticBus<Ping<2>>::Post();
  EXPECT_TRUE(g_calls.empty());  // the new listener is not part of this post
  // The adder runs again here and subscribes `added` a second time. That second entry has to wait
  // as well, so "added:-" appears once and not twice.
  StaticBus<Ping<2>>::Post();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"added:-"}));
}

struct Reposter {
  int depth = 0;
  void Handle(const Ping<3>* e) {
    g_calls.push_back("outer:" + std::to_string(e->value));
    // Only the value 0 posts again. The nested event carries 1, which ends the recursion after one
    // level.
    if (e->value == 0) {
      Ping<3> inner;
      inner.value = 1;
      StaticBus<Ping<3>>::Post(inner);
      LookAlike<3> other;
      other.value = 2;
      StaticBus<LookAlike<3>>::Post(other);
    }
  }
};

TEST_F(StaticBusTest, ReentrantPostRunsToCompletionFirstAndTypesStaySeparate) {
  Reposter r;
  Listener<Ping<3>> second{"second"};
  Listener<LookAlike<3>> lookAlike{"lookalike"};
  StaticBus<Ping<3>>::Subscribe(&r, &Reposter::Handle);
  StaticBus<Ping<3>>::Subscribe(Of(second));
  StaticBus<LookAlike<3>>::Subscribe(Of(lookAlike));
  StaticBus<Ping<3>>::Post(Ping<3>{});
  // The outer post reaches `r` first, which logs 0 and then posts 1. That nested post goes to both
  // listeners, the other type follows, and only then does the outer post move on to `second` with
  // 0.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer:0", "outer:1", "second:1", "lookalike:2", "second:0"}));
}

// A free function has no receiver, so its address alone must be enough to find it again when
// unsubscribing.
void Throwing(const Ping<4>*) { throw std::runtime_error("listener failed"); }

TEST_F(StaticBusTest, AThrowingListenerEndsThePostAndReachesThePoster) {
  Listener<Ping<4>> before{"before"}, after{"after"};
  StaticBus<Ping<4>>::Subscribe(Of(before));
  StaticBus<Ping<4>>::Subscribe(&Throwing);
  StaticBus<Ping<4>>::Subscribe(Of(after));
  EXPECT_THROW(StaticBus<Ping<4>>::Post(), std::runtime_error);
  // Listeners ahead of the failing one have already run and keep their effect; those behind it are
  // not called.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"before:-"}));
  // The channel is intact: removing the failing listener restores delivery.
  StaticBus<Ping<4>>::Unsubscribe(&Throwing);
  g_calls.clear();
  StaticBus<Ping<4>>::Post();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"before:-", "after:-"}));
}

TEST_F(StaticBusTest, BusObjectsKeepTheirOwnListeners) {
  EventBus one, two;
  Listener<Ping<5>> a{"A"}, b{"B"};
  one.Subscribe<Ping<5>>(&a, &Listener<Ping<5>>::StaticBus_Ping);
  two.Subscribe<Ping<5>>(&b, &Listener<Ping<5>>::StaticBus_Ping);
  Ping<5> e;
  e.value = 3;
  one.Post(e);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A:3"}));
  StaticBus<Ping<5>>::Post(e);  // the static channel is a different one again
  // The size is still 1, so neither the static post nor the other bus's listener added a call.
  EXPECT_EQ(g_calls.size(), 1u);

  one.Unsubscribe<Ping<5>>(&a, &Listener<Ping<5>>::StaticBus_Ping);
  one.Post(e);
  two.Post(e);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A:3", "B:3"}));
}

TEST_F(StaticBusTest, BusThatNeverHadAListenerIgnoresEverything) {
  // Taken as a baseline so that the check below is about change, not about an absolute number of
  // buses.
  size_t before = EventBusDispatcher<Ping<6>>::BusCount();
  EventBus bus;
  Listener<Ping<6>> a{"A"};
  // Unsubscribing and posting both have to look the bus up, and neither may register it while
  // doing so.
  bus.Unsubscribe<Ping<6>>(&a, &Listener<Ping<6>>::StaticBus_Ping);
  bus.Post<Ping<6>>();
  EXPECT_EQ(EventBusDispatcher<Ping<6>>::BusCount(), before);  // no entry was made
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(StaticBusTest, ANewBusNeverInheritsTheListenersOfADeadOne) {
  Listener<Ping<7>> a{"A"};
  for (int i = 0; i < 3; ++i) {
    EventBus bus;  // likely the same address every time round
    // Posting comes before subscribing, so a call in the second or third round could come only
    // from a listener left by a destroyed bus. The subscription is deliberately not undone, which
    // leaves the cleanup to the bus's destructor.
    bus.Post<Ping<7>>();
    bus.Subscribe<Ping<7>>(&a, &Listener<Ping<7>>::StaticBus_Ping);
  }
  EXPECT_TRUE(g_calls.empty());
}

}  // namespace
