#pragma once
// States are labels with optional start, update and stop actions. The owner
// calls Update from its own frame code and changes state with SetCurrentState;
// a change made from inside an action runs to completion at once, nested in
// the change under way.
//
//   StateMachine<Phase> machine;
//   machine.AddState(Phase::Idle);
//   machine.AddState(Phase::FadeIn, [&] { StartFade(); }, [&] { Tick(); });
//   machine.SetCurrentState(Phase::Idle);
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Event.h"
#include "PFramework/Runtime/StateMachine/IStateMachine.h"

namespace PFramework::Runtime {

namespace detail {
// A label's text: a ToString(label) found next to its type, else its stream
// form, else the number of an enumeration value. Outside the class, so the
// machine's own ToString does not hide the label's.
template <class TLabel>
std::string LabelText(const TLabel& label) {
  if constexpr (requires { { ToString(label) } -> std::convertible_to<std::string>; }) {
    return ToString(label);
  } else if constexpr (requires(std::ostream& o) { o << label; }) {
    std::ostringstream out;
    out << label;
    return out.str();
  } else if constexpr (std::is_enum_v<TLabel>) {
    return std::to_string(static_cast<long long>(label));
  } else {
    return "?";
  }
}
}  // namespace detail

template <class TLabel>
class StateMachine {
 public:
  using Action = std::function<void()>;

  struct State {
    TLabel label;
    Action onStart;
    Action onStop;
    Action onUpdate;
  };

  // Registering a label again replaces its state from the next change on.
  void AddState(TLabel label, Action onStart = {}, Action onUpdate = {}, Action onStop = {}) {
    auto state = std::make_shared<State>(State{label, std::move(onStart), std::move(onStop), std::move(onUpdate)});
    for (auto& entry : stateDictionary)
      if (entry->label == label) {
        entry = std::move(state);
        return;
      }
    stateDictionary.push_back(std::move(state));
  }

  // The object must outlive the machine. Its Init runs at once.
  void AddState(TLabel label, IStateMachine* stateMachine) {
    stateMachine->Init();
    AddState(
        std::move(label), [stateMachine] { stateMachine->OnStart(); }, [stateMachine] { stateMachine->OnUpdate(); },
        [stateMachine] { stateMachine->OnStop(); });
  }

  // Entering resets the sub-machine to its start state; updating updates it.
  // Leaving does not stop it: it keeps its state. It must outlive this one.
  template <class TSubLabel>
  void AddState(TLabel label, StateMachine<TSubLabel>& subMachine, TSubLabel subMachineStartState) {
    AddState(
        std::move(label), [&subMachine, subMachineStartState] { subMachine.SetCurrentState(subMachineStartState); },
        [&subMachine] { subMachine.Update(); });
  }

  // Throws std::logic_error before the first change.
  const TLabel& CurrentState() const {
    if (!currentState) throw std::logic_error("the state machine has no current state yet");
    return currentState->label;
  }

  // Throws std::out_of_range for an unregistered label; the old state's stop
  // action has run by then, and the old state stays current.
  void SetCurrentState(const TLabel& label) {
    std::shared_ptr<State> leaving = currentState;
    previousState = leaving;
    if (leaving && leaving->onStop) leaving->onStop();
    std::shared_ptr<State> entering = Find(label);
    if (!entering) throw std::out_of_range("state " + detail::LabelText(label) + " is not registered");
    currentState = entering;
    if (entering->onStart) entering->onStart();
    OnStateChanged.Invoke();
  }

  // The state before the last change; the current one after only one change.
  const TLabel& PreviousState() const { return previousState ? previousState->label : CurrentState(); }

  void Update() {
    std::shared_ptr<State> current = currentState;  // an update may change state
    if (current && current->onUpdate) current->onUpdate();
  }

  // Called after every change.
  Engine::Event<> OnStateChanged;

  // The current label's text ("" before the first change).
  std::string ToString() const { return currentState ? detail::LabelText(currentState->label) : std::string(); }

 private:
  std::shared_ptr<State> Find(const TLabel& label) const {
    for (const auto& entry : stateDictionary)
      if (entry->label == label) return entry;
    return nullptr;
  }

  // Shared, so a state that is current keeps its actions when re-registered.
  std::vector<std::shared_ptr<State>> stateDictionary;
  std::shared_ptr<State> currentState;
  std::shared_ptr<State> previousState;
};

}  // namespace PFramework::Runtime
