#pragma once
// Marks the scene's popup root (a full-screen UI container); popups are made
// under it.
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class PopupRootSetter : public MonoCached {
 public:
  void Awake() override;
};

}  // namespace PFramework::Runtime
