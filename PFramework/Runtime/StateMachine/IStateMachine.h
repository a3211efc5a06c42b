#pragma once
// An object that can serve as a whole state of a StateMachine.
namespace PFramework::Runtime {

class IStateMachine {
 public:
  virtual ~IStateMachine();
  // Called once, when the object is registered as a state.
  virtual void Init() = 0;
  virtual void OnStart() = 0;
  virtual void OnUpdate() = 0;
  virtual void OnStop() = 0;
};

}  // namespace PFramework::Runtime
