/*
 * Adds a call that holds its own share of the event, so it can still fire after the step is gone.
 */
#include "PFramework/Runtime/Sequences/AutoStepCallback.h"

namespace PFramework::Runtime {

void AutoStepCallback::Construct(AutoSequence*, Engine::Sequence sequence) {
  auto call = [event = _event] { event->Invoke(); };
  if (_insert)
    sequence.InsertCallback(_insertTime, call);
  else
    sequence.AppendCallback(call);
}

}  // namespace PFramework::Runtime
