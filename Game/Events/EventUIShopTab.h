#pragma once
// The shop tab to focus: 0 the overview, then one tab per skin kind.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventUIShopTab final : public PFramework::Runtime::IEvent {
 public:
  explicit EventUIShopTab(int index) : _index(index) {}
  int Index() const { return _index; }

 private:
  int _index;
};

}  // namespace Game
