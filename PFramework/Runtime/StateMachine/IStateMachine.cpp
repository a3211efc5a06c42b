/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "PFramework/Runtime/StateMachine/IStateMachine.h"

namespace PFramework::Runtime {

IStateMachine::~IStateMachine() = default;

}  // namespace PFramework::Runtime
