// The order of actions and notifications across changes, nested changes,
// replaced states, object states, sub-machines and the two failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PFramework/Runtime/StateMachine/StateMachine.h"

namespace Fade {
// Checks the state machine by turning what it does into text. Fixture registers three phases whose
// actions append start, update and stop lines to a trace, and its change listener appends the
// machine's current label, so the order of lines is the order of calls. The scenario table
// compares whole traces; the tests after it cover the previous state, failures, object states, a
// machine nested in another and the text form. ToString stands in the enum's own namespace, where
// argument-dependent lookup can find it.
enum class Phase { Idle, In, Out };
inline std::string ToString(Phase p) { return p == Phase::Idle ? "Idle" : p == Phase::In ? "In" : "Out"; }
}  // namespace Fade

namespace {

using Fade::Phase;
using PFramework::Runtime::IStateMachine;
using PFramework::Runtime::StateMachine;
using Trace = std::vector<std::string>;

// The actions and the listener hold this, so a Fixture has to stay where it was built: a copy
// would still write to the original's trace.
struct Fixture {
  StateMachine<Phase> machine;
  Trace trace;
  // The label is read when the notification runs. After a nested change both notifications
  // therefore name the final state.
  void Changed() { trace.push_back("changed:" + machine.ToString()); }

  Fixture() {
    for (Phase p : {Phase::Idle, Phase::In, Phase::Out}) {
      // The actions copy n because they outlive this pass of the loop.
      std::string n = Fade::ToString(p);
      machine.AddState(
          p, [this, n] { trace.push_back("start:" + n); }, [this, n] { trace.push_back("update:" + n); },
          [this, n] { trace.push_back("stop:" + n); });
    }
    machine.OnStateChanged.Add(this, &Fixture::Changed);
  }
};

TEST(StateMachine, ActionsAndNotificationsPerScenario) {
  struct Case {
    const char* name;
    // A plain function pointer, so a scenario can capture nothing and works on the Fixture it is
    // given.
    void (*run)(Fixture&);
    Trace expected;
  };
  const std::vector<Case> cases = {
      {"update before any change does nothing", [](Fixture& f) { f.machine.Update(); }, {}},
      {"first change: start then notify",
       [](Fixture& f) {
         f.machine.SetCurrentState(Phase::Idle);
         f.machine.Update();
       },
       {"start:Idle", "changed:Idle", "update:Idle"}},
      {"a change stops the old state before starting the new",
       [](Fixture& f) {
         f.machine.SetCurrentState(Phase::Idle);
         f.machine.SetCurrentState(Phase::In);
       },
       {"start:Idle", "changed:Idle", "stop:Idle", "start:In", "changed:In"}},
      {"changing to the current state restarts it",
       [](Fixture& f) {
         f.machine.SetCurrentState(Phase::In);
         f.machine.SetCurrentState(Phase::In);
       },
       {"start:In", "changed:In", "stop:In", "start:In", "changed:In"}},
      {"a start action that changes state nests the second change",
       [](Fixture& f) {
         // Registering In again replaces its actions, and this form gives it no stop action. In is
         // already current when its start action runs, so the nested call leaves In silently,
         // starts Out and notifies; then the outer call resumes and notifies too. That is why
         // changed:Out appears twice and changed:In not at all.
         f.machine.AddState(Phase::In, [&f] {
           f.trace.push_back("start:In");
           f.machine.SetCurrentState(Phase::Out);
         });
         f.machine.SetCurrentState(Phase::In);
       },
       {"start:In", "start:Out", "changed:Out", "changed:Out"}},
      {"a replaced current state runs its old actions until left",
       [](Fixture& f) {
         f.machine.SetCurrentState(Phase::In);
         // Replacing the current state starts nothing: the update and the stop that follow still
         // come from the old entry, and new-start appears on the next entry.
         f.machine.AddState(Phase::In, [&f] { f.trace.push_back("new-start"); });
         f.machine.Update();
         f.machine.SetCurrentState(Phase::In);
         // The new entry has no update action, so this call adds no line.
         f.machine.Update();
       },
       {"start:In", "changed:In", "update:In", "stop:In", "new-start", "changed:In"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, since scenarios replace states and leave one current.
    Fixture f;
    c.run(f);
    EXPECT_EQ(f.trace, c.expected);
  }
}

TEST(StateMachine, PreviousStateFollowsTheChanges) {
  StateMachine<int> m;
  for (int i = 1; i <= 3; ++i) m.AddState(i);
  m.SetCurrentState(1);
  // With a single change there is nothing older to report, so the previous state equals the
  // current one instead of failing.
  EXPECT_EQ(m.PreviousState(), 1);  // only one change: the current one
  m.SetCurrentState(2);
  EXPECT_EQ(m.PreviousState(), 1);
  m.SetCurrentState(3);
  EXPECT_EQ(m.PreviousState(), 2);
  EXPECT_EQ(m.CurrentState(), 3);
}

TEST(StateMachine, ReadingOrChangingWrongFailsAndLeavesTheOldStateCurrent) {
  Fixture f;
  EXPECT_THROW(f.machine.CurrentState(), std::logic_error);
  StateMachine<Phase> bare;
  bare.AddState(Phase::Idle);
  bare.SetCurrentState(Phase::Idle);
  bool stopped = false;
  // The empty braces leave start and update without an action; the stop action alone is of
  // interest.
  bare.AddState(Phase::In, {}, {}, [&] { stopped = true; });
  bare.SetCurrentState(Phase::In);
  try {
    // Out was not added to this machine. In is stopped first and the lookup throws afterwards, so
    // In stays current although its stop action has run.
    bare.SetCurrentState(Phase::Out);
    FAIL() << "an unregistered state was accepted";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "state Out is not registered");
  }
  EXPECT_TRUE(stopped);  // the stop action ran before the lookup failed
  EXPECT_EQ(bare.CurrentState(), Phase::In);
  // Before the failed change this was Idle. The attempt has already moved the previous state on to
  // In, and the exception does not wind that back.
  EXPECT_EQ(bare.PreviousState(), Phase::In);
}

// Writes to a trace it does not own, so the vector must outlive the object.
struct ObjectState final : IStateMachine {
  Trace* trace;
  explicit ObjectState(Trace* t) : trace(t) {}
  void Init() override { trace->push_back("init"); }
  void OnStart() override { trace->push_back("start"); }
  void OnUpdate() override { trace->push_back("update"); }
  void OnStop() override { trace->push_back("stop"); }
};

TEST(StateMachine, ObjectStateIsInitialisedOnRegistrationAndDrivenAfter) {
  Trace trace;
  ObjectState object(&trace);
  StateMachine<int> m;
  // The machine gets a plain pointer to a local declared before it, so the object outlives the
  // machine. Init runs inside AddState, before any change of state.
  m.AddState(1, &object);
  EXPECT_EQ(trace, Trace{"init"});
  m.AddState(2);
  m.SetCurrentState(1);
  m.Update();
  m.SetCurrentState(2);
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(trace, (Trace{"init", "start", "update", "stop"}));
}

TEST(StateMachine, SubMachineIsResetOnEntryUpdatedWithTheOuterAndKeptOnLeaving) {
  Fixture inner;
  StateMachine<int> outer;
  outer.AddState(0);
  // The last argument is the phase the inner machine is set to whenever the outer one enters state
  // 1.
  outer.AddState(1, inner.machine, Phase::In);
  outer.SetCurrentState(1);
  outer.Update();
  // Moves the inner machine off its entry phase, so that the second entry has something to reset.
  inner.machine.SetCurrentState(Phase::Out);
  outer.SetCurrentState(0);
  EXPECT_EQ(inner.machine.CurrentState(), Phase::Out);  // leaving does not stop it
  inner.trace.clear();
  outer.SetCurrentState(1);
  EXPECT_EQ(inner.machine.CurrentState(), Phase::In);
  // The reset is an ordinary change: Out, still current inside, is stopped before In starts.
  EXPECT_EQ(inner.trace, (Trace{"stop:Out", "start:In", "changed:In"}));
}

TEST(StateMachine, TextFormIsTheCurrentLabel) {
  Fixture f;
  // Without a state the text is empty, whereas CurrentState throws.
  EXPECT_EQ(f.machine.ToString(), "");
  f.machine.SetCurrentState(Phase::Out);
  EXPECT_EQ(f.machine.ToString(), "Out");
  // This enum has no ToString, so the label falls back to the underlying number: B is the second
  // enumerator, hence 1.
  enum class Plain { A, B };
  StateMachine<Plain> plain;
  plain.AddState(Plain::B);
  plain.SetCurrentState(Plain::B);
  EXPECT_EQ(plain.ToString(), "1");
}

}  // namespace
