#include "PFramework/Runtime/Events/EventBus.h"

namespace PFramework::Runtime {

namespace {
uint64_t s_nextSerial = 1;
}

EventBus::EventBus() : serial_(s_nextSerial++) {}

}  // namespace PFramework::Runtime
